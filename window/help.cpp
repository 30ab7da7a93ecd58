#include "help.h"

#include "version.h"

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

// One dialog of each kind per window, found again by its name.
template <typename Dialog>
Dialog* existingDialog(QWidget* parent, const QString& name)
{
    return parent->findChild<Dialog*>(name, Qt::FindDirectChildrenOnly);
}

QDialog* bringForward(QDialog* dialog)
{
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

} // namespace

QDialog* showHowToPlay(QWidget* parent)
{
    const QString name = QStringLiteral("HowToPlay");
    if (auto* dialog = existingDialog<QDialog>(parent, name))
        return bringForward(dialog);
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
    dialog->resize(640, 560);
    return bringForward(dialog);
}

QDialog* showAbout(QWidget* parent, const QString& title)
{
    const QString name = QStringLiteral("About");
    if (auto* dialog = existingDialog<QMessageBox>(parent, name))
        return bringForward(dialog);
    auto* box = new QMessageBox(parent);
    box->setObjectName(name);
    box->setWindowTitle(QStringLiteral("About %1").arg(title));
    box->setIconPixmap(parent->windowIcon().pixmap(64, 64));
    box->setTextFormat(Qt::RichText);
    box->setText(QStringLiteral("<h3>%1 %2</h3>"
                                "<p>Bulls and cows in which the computer breaks your four-digit code.</p>"
                                "<p>Copyright the Quaddig developers. Released under the MIT licence.</p>")
                     .arg(title, QString::fromLatin1(programVersion)));
    box->setStandardButtons(QMessageBox::Close);
    return bringForward(box);
}

} // namespace quaddig
