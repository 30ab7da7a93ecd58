/*
 * Builds the two help dialogs and fits the long one's text to its window. How to play passes
 * through a fixed order: the Markdown is read from the compiled-in resources and set, its
 * fixed-pitch runs are resized to the text font, and a filter on the viewport then scales the
 * pictures at each resize. Both dialogs carry an object name by which existingDialog finds them
 * under their parent, so asking twice does not build a second one.
 */
#include "help.h"

#include "window/shared/dialog_placement.h"
#include "window/shared/image_canvas.h"
#include "window/shared/program_language.h"
#include "version.h"

#include "display/board.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QEvent>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace quaddig {
namespace {

// The context of the dialogs' texts for the translators.
class Help {
    Q_DECLARE_TR_FUNCTIONS(Help)
};

// In the program's language where How to play has been translated: docs/how-to-play.ru.md.
QString howToPlayText()
{
    QFile file(resourceInProgramLanguage(QStringLiteral(":/docs/how-to-play"), QStringLiteral(".md")));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// The pictures of How to play no wider than the text: a picture of a window wider than the dialog
// shrinks with it, rather than the text scroll sideways.
class FittedPictures final : public QObject {
public:
    // The browser becomes the filter's QObject parent and deletes it, so the caller may drop the
    // pointer. The filter watches the viewport rather than the browser, because the viewport's
    // width is what fit() measures.
    explicit FittedPictures(QTextBrowser* browser) : QObject(browser), browser_(browser)
    {
        browser->viewport()->installEventFilter(this);
    }

    // False for each event, so the viewport still gets its resize; the pictures are fitted just
    // before it does.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            fit();
        return false;
    }

private:
    void fit()
    {
        QTextDocument* document = browser_->document();
        // The margin lies on both sides: a viewport 600 wide with a margin of 4 leaves 592.
        const qreal room = browser_->viewport()->width() - 2 * document->documentMargin();
        // The pictures are gathered first and changed afterwards: setting a format edits the
        // document, which must not happen under the block and fragment iterators.
        std::vector<std::pair<QTextFragment, QTextImageFormat>> pictures;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            for (auto part = block.begin(); !part.atEnd(); ++part)
                if (const QTextImageFormat image = part.fragment().charFormat().toImageFormat(); image.isValid())
                    pictures.emplace_back(part.fragment(), image);
        for (auto& [fragment, image] : pictures) {
            // Measured on the image itself, not on its format, so that a picture shrunk earlier
            // grows back when the dialog widens.
            const QSizeF natural =
                document->resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>().size();
            // A picture that gave no image has an empty size and keeps its format; the test also
            // keeps a zero width out of the division below.
            if (natural.isEmpty() || room <= 0)
                continue;
            const qreal width = std::min(natural.width(), room);
            // A width already right is left alone, which spares a new layout of the text at each
            // resize that does not matter to this picture.
            if (image.width() == width)
                continue;
            image.setWidth(width);
            // Height follows width: 1200 by 800 in a room of 600 becomes 600 by 400.
            image.setHeight(natural.height() * width / natural.width());
            QTextCursor cursor(document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    }

    QTextBrowser* browser_;
};

} // namespace

// Finds the largest fitting size by trial, going down in half points from the text's own size, and
// then merges that one size into each fixed-pitch run.
void fitCodeToText(QTextDocument& document, const QFont& textFont)
{
    const QFontMetricsF text(textFont);
    QFont code = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A font set in pixels reports a point size of -1; the system's fixed font then starts from
    // its own size.
    code.setPointSizeF(textFont.pointSizeF() > 0 ? textFont.pointSizeF() : code.pointSizeF());
    // A code font too tall at 10 points is tried at 9.5, then 9, and so on; the bound of 4 ends
    // the loop even when no size fits.
    for (QFontMetricsF metrics(code); (metrics.ascent() > text.ascent() || metrics.descent() > text.descent())
         && code.pointSizeF() > 4;
         metrics = QFontMetricsF(code))
        code.setPointSizeF(code.pointSizeF() - 0.5);
    // Noted as plain positions, which stay right through the changes below, since a change of
    // format moves no character.
    std::vector<std::pair<int, int>> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto part = block.begin(); !part.atEnd(); ++part)
            if (part.fragment().charFormat().fontFixedPitch())
                runs.emplace_back(part.fragment().position(), part.fragment().length());
    QTextCharFormat fitted;
    fitted.setFontPointSize(code.pointSizeF());
    for (const auto& [position, length] : runs) {
        QTextCursor cursor(&document);
        cursor.setPosition(position);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        // Merged, not set, so that the run keeps its other properties, its fixed pitch among them.
        cursor.mergeCharFormat(fitted);
    }
}

QDialog* showHowToPlay(QWidget* parent)
{
    const QString name = QStringLiteral("HowToPlay");
    if (auto* dialog = existingDialog<QDialog>(parent, name))
        return openBeside(dialog, parent, howToPlaySize, howToPlayMinimumSize);
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(name);
    dialog->setWindowTitle(Help::tr("How to play"));
    auto* text = new QTextBrowser(dialog);
    // The pictures that the text shows, by their paths in the project, are compiled in as well.
    text->setSearchPaths({QStringLiteral(":/")});
    text->setMarkdown(howToPlayText());
    // After setMarkdown, which replaces the whole content and would bring runs of the unfitted
    // size back.
    fitCodeToText(*text->document(), text->font());
    text->setOpenExternalLinks(true);
    new FittedPictures(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // Close has the reject role, so its click arrives as rejected.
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
    box->setWindowTitle(Help::tr("About %1").arg(title));
    box->setIconPixmap(parent->windowIcon().pixmap(64, 64));
    box->setTextFormat(Qt::RichText);
    // The text is rich, so the note is escaped: a "<" in it shows as a character instead of
    // opening a tag. Without a note its paragraph is left out altogether.
    box->setText(QStringLiteral("<h3>%1 %2</h3><p>%3</p><p>%4</p>")
                     .arg(title, QString::fromLatin1(programVersion),
                          Help::tr("Bulls and cows in which the computer breaks your four-digit code."),
                          Help::tr("Copyright the Quaddig developers. Released under the MIT licence."))
                 + (note.isEmpty() ? QString() : QStringLiteral("<p>%1</p>").arg(note.toHtmlEscaped())));
    box->setStandardButtons(QMessageBox::Close);
    giveFocusBackOnClose(box, parent);
    // The box sets its own size as it shows; it opens beside the window at that size.
    return openBeside(box, parent, box->sizeHint(), box->sizeHint());
}

} // namespace quaddig
