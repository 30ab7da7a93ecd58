#include "help.h"

#include "dialog_placement.h"
#include "image_canvas.h"
#include "version.h"

#include "display/board.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace quaddig {
namespace {

QString howToPlayText()
{
    QFile file(QStringLiteral(":/docs/how-to-play.md"));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

constexpr QSize howToPlaySize{640, 560};
// Narrower than this, the text of How to play would read poorly.
constexpr QSize howToPlayMinimumSize{280, 240};

} // namespace

QDialog* showHowToPlay(QWidget* parent)
{
    const QString name = QStringLiteral("HowToPlay");
    if (auto* dialog = existingDialog<QDialog>(parent, name))
        return openBeside(dialog, parent, howToPlaySize, howToPlayMinimumSize);
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(name);
    dialog->setWindowTitle(QStringLiteral("How to play"));
    auto* text = new QTextBrowser(dialog);
    text->setMarkdown(howToPlayText());
    text->setOpenExternalLinks(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(text);
    layout->addWidget(buttons);
    giveFocusBackOnClose(dialog, parent);
    return openBeside(dialog, parent, howToPlaySize, howToPlayMinimumSize);
}

QDialog* showAbout(QWidget* parent, const QString& title, const QString& note)
{
    const QString name = QStringLiteral("About");
    if (auto* box = existingDialog<QMessageBox>(parent, name))
        return openBeside(box, parent, box->sizeHint(), box->sizeHint());
    auto* box = new QMessageBox(parent);
    box->setObjectName(name);
    // A message box blocks its window unless told otherwise.
    box->setWindowModality(Qt::NonModal);
    box->setWindowTitle(QStringLiteral("About %1").arg(title));
    box->setIconPixmap(parent->windowIcon().pixmap(64, 64));
    box->setTextFormat(Qt::RichText);
    box->setText(QStringLiteral("<h3>%1 %2</h3>"
                                "<p>Bulls and cows in which the computer breaks your four-digit code.</p>"
                                "<p>Copyright the Quaddig developers. Released under the MIT licence.</p>")
                     .arg(title, QString::fromLatin1(programVersion))
                 + (note.isEmpty() ? QString() : QStringLiteral("<p>%1</p>").arg(note.toHtmlEscaped())));
    box->setStandardButtons(QMessageBox::Close);
    giveFocusBackOnClose(box, parent);
    // The box sets its own size as it shows; it opens beside the window at that size.
    return openBeside(box, parent, box->sizeHint(), box->sizeHint());
}

} // namespace quaddig
