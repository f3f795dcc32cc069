/*
 * Reads the contents list, checks the page folder against it and loads every page, then joins the
 * title page, a contents table and all pages into one QTextDocument laid out for the A4 pages of a
 * QPdfWriter, and paints it page by page with a number in the footer. build runs these steps in
 * order, and each read step stops at the first problem through fail, which keeps the message for
 * error(). The contents table shows start pages that depend on its own length, so assemble and
 * startPages repeat until the numbers agree. keepTogether adds page breaks before sections and
 * headings that a break would split. Entry records carry each page's number, title, HTML and
 * document position from one step to the next.
 */
#include "manualbuilder.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>

namespace {

// Neither file is a page of the list: the title page opens the manual and is the one .html file
// the folder check lets pass unlisted.
const QString titlePageFile = QStringLiteral("manual.html");
const QString styleSheetFile = QStringLiteral("help.css");

// The help pages are written for a narrow help view; on paper their headings need more weight.
// h1 and the subtitle appear only on the title page.
const QString printStyle =
    QStringLiteral("h1 { font-size: 30pt; margin-top: 40px; margin-bottom: 4px; }"
                   "p.subtitle { font-size: 14pt; margin-bottom: 30px; }"
                   "h3 { font-size: 16pt; } h4 { font-size: 11pt; }");

// Dots per inch of the layout: at 96 the pixel lengths of the style sheets keep their screen
// size. The PDF itself is vector, so this costs no sharpness.
constexpr int resolution = 96;
// A strip at the bottom of each page kept for the page number. The document's page height is the
// writer's height less this strip, and print draws the number inside it.
constexpr qreal footerMillimetres = 8;

qreal millimetresToDots(qreal millimetres)
{
    // There are 25.4 millimetres to the inch, so at 96 dots an inch the 8 mm footer is 8 / 25.4 *
    // 96 ≈ 30.2 dots.
    return millimetres / 25.4 * resolution;
}

// Where a block's first line starts and its last line ends. Pagination pushes a line that does
// not fit down to the next page inside the block, which the block's own rectangle leaves out.
qreal textTop(const QTextDocument &document, const QTextBlock &block)
{
    const qreal top = document.documentLayout()->blockBoundingRect(block).top();
    const QTextLayout *lines = block.layout();
    // A block with no laid-out lines falls back to the top of its rectangle.
    return lines->lineCount() > 0 ? top + lines->lineAt(0).y() : top;
}

qreal textBottom(const QTextDocument &document, const QTextBlock &block)
{
    const QRectF rect = document.documentLayout()->blockBoundingRect(block);
    const QTextLayout *lines = block.layout();
    if (lines->lineCount() == 0)
        return rect.bottom();
    // The last line's y is measured from the block's top and already includes any push to the next
    // page, so the text ends where that line ends, not at the rectangle's bottom.
    const QTextLine last = lines->lineAt(lines->lineCount() - 1);
    return rect.top() + last.y() + last.height();
}

// The bottom of a block's first line, used to test whether a heading and the start of the text
// after it share a page. A block without lines counts as a whole.
qreal firstLineBottom(const QTextDocument &document, const QTextBlock &block)
{
    const QTextLayout *lines = block.layout();
    return lines->lineCount() > 0 ? textTop(document, block) + lines->lineAt(0).height()
                                  : textBottom(document, block);
}

} // namespace

ManualBuilder::ManualBuilder(const QString &contentsFile, const QString &pageFolder)
    : m_contentsFile(contentsFile), m_pageFolder(pageFolder)
{
}

bool ManualBuilder::build(const QString &pdfFile)
{
    // Both are cleared so that a second build on the same object starts from nothing; readContents
    // appends to m_entries.
    m_error.clear();
    m_entries.clear();
    // The order matters: the folder check and readPages both work from the entries that
    // readContents fills.
    if (!readContents() || !checkFolderAgainstContents() || !readPages())
        return false;

    // QSaveFile writes to a temporary file and replaces pdfFile only on commit, so every failure
    // below leaves no half-written manual.
    QSaveFile output(pdfFile);
    if (!output.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(pdfFile, output.errorString()));
    QPdfWriter writer(&output);
    writer.setResolution(resolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 18, 20, 12), QPageLayout::Millimeter);
    writer.setTitle(m_title);
    writer.setCreator(QStringLiteral("Kavrel IV manual builder"));

    // The contents list needs the page each entry starts on, which is known only after a
    // layout that already includes the list: lay out again until the numbers settle.
    QList<int> pages(m_entries.size(), 0);
    std::unique_ptr<QTextDocument> document;
    bool settled = false;
    // Pass 1 lays out with every start page 0, which contentsTable prints as blank cells, so it
    // can never settle. Pass 2 uses the pages found in pass 1, and so on. Settled means a layout
    // gave back the very list it was built from, e.g. [3, 5, 5, 8] twice. After four passes
    // without agreement the build fails rather than print wrong numbers.
    for (int pass = 0; pass < 4 && !settled; ++pass) {
        document = assemble(writer, pages);
        const QList<int> laidOut = startPages(*document);
        settled = laidOut == pages;
        pages = laidOut;
    }
    if (!settled)
        return fail(QStringLiteral("the page numbers of the contents list do not settle"));

    // The document printed is the one from the last pass, whose numbers matched its own layout.
    print(*document, writer);
    if (!output.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(pdfFile, output.errorString()));
    return true;
}

bool ManualBuilder::fail(const QString &message)
{
    m_error = message;
    return false;
}

bool ManualBuilder::readText(const QString &path, QString *text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    // The file is decoded strictly as UTF-8: an invalid byte sequence fails the build instead of
    // turning into replacement characters.
    QStringDecoder decoder(QStringDecoder::Utf8);
    *text = decoder(file.readAll());
    if (decoder.hasError())
        return fail(QStringLiteral("%1 is not UTF-8 text").arg(path));
    return true;
}

bool ManualBuilder::readContents()
{
    QString text;
    if (!readText(m_contentsFile, &text))
        return false;
    QSet<QString> seen;
    int chapter = 0;
    int section = 0;
    // Each line that is not blank and does not start with # after trimming names one page.
    // Chapters count 1, 2, 3 and sections restart at 1 under each chapter, so the lines "a", " b",
    // " c", "d", " e" get 1, 1.1, 1.2, 2, 2.1.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString name = lines[i].trimmed();
        if (name.isEmpty() || name.startsWith(QLatin1Char('#')))
            continue;
        // Line numbers in messages count from 1.
        const QString where = QStringLiteral("%1 line %2").arg(m_contentsFile).arg(i + 1);
        // Slashes are refused so that every name stays a file directly inside the page folder.
        if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
            return fail(QStringLiteral("%1: %2 is not a plain file name").arg(where, name));
        if (seen.contains(name))
            return fail(QStringLiteral("%1: %2 is listed twice").arg(where, name));
        seen.insert(name);

        Entry entry;
        entry.file = name;
        // The untrimmed line decides the kind: an indented line is a section. The line cannot be
        // empty here, because its trimmed form is not, so at(0) is valid.
        entry.chapter = !lines[i].at(0).isSpace();
        if (entry.chapter) {
            ++chapter;
            section = 0;
            entry.number = QString::number(chapter);
        } else {
            // A section before any chapter has no number to hang from.
            if (chapter == 0)
                return fail(
                    QStringLiteral("%1: the section %2 has no chapter above it").arg(where, name));
            entry.number = QStringLiteral("%1.%2").arg(chapter).arg(++section);
        }
        m_entries.append(entry);
    }
    if (m_entries.isEmpty())
        return fail(QStringLiteral("%1 lists no page").arg(m_contentsFile));
    return true;
}

// A page in the folder but not in the list would be neither installed nor printed, while the
// program may still ask for it.
bool ManualBuilder::checkFolderAgainstContents()
{
    QSet<QString> listed;
    for (const Entry &entry : std::as_const(m_entries))
        listed.insert(entry.file);
    // Only *.html files count, and names are compared exactly as written. The list is sorted, so
    // the first unlisted file by name is the one reported.
    const QStringList found =
        QDir(m_pageFolder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    for (const QString &file : found) {
        if (file != titlePageFile && !listed.contains(file))
            return fail(QStringLiteral("%1 is in %2 but not in %3")
                            .arg(file, m_pageFolder, m_contentsFile));
    }
    return true;
}

bool ManualBuilder::readPages()
{
    const QDir folder(m_pageFolder);
    if (!readText(folder.filePath(styleSheetFile), &m_styleSheet) ||
        !readText(folder.filePath(titlePageFile), &m_titlePage))
        return false;
    // One scratch document parses each page only to read its title and first block. The text used
    // later is the raw HTML kept in the entry.
    QTextDocument probe;
    probe.setHtml(m_titlePage);
    m_title = probe.metaInformation(QTextDocument::DocumentTitle).trimmed();

    for (Entry &entry : m_entries) {
        const QString path = folder.filePath(entry.file);
        // Checked before reading so that a missing page gets its own message instead of an open
        // error.
        if (!QFileInfo::exists(path))
            return fail(QStringLiteral("missing help page %1").arg(path));
        if (!readText(path, &entry.html))
            return false;
        probe.setHtml(entry.html);
        entry.title = probe.metaInformation(QTextDocument::DocumentTitle).trimmed();
        if (entry.title.isEmpty())
            return fail(QStringLiteral("%1 has no <title>").arg(path));
        // The chapter number goes in front of the page's own heading.
        if (probe.begin().blockFormat().headingLevel() == 0)
            return fail(QStringLiteral("%1 does not begin with a heading").arg(path));
    }
    return true;
}

std::unique_ptr<QTextDocument> ManualBuilder::assemble(QPdfWriter &writer,
                                                       const QList<int> &startPages)
{
    // Every pass builds a fresh document from the stored HTML. The writer is the layout's paint
    // device, so text is measured as the PDF will draw it.
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&writer);
    // The trailing slash makes relative links and images resolve inside the page folder rather
    // than beside it.
    document->setBaseUrl(QUrl::fromLocalFile(QDir(m_pageFolder).absolutePath() + QLatin1Char('/')));
    // printStyle comes after help.css, so its rules win where both style the same elements.
    document->setDefaultStyleSheet(m_styleSheet + printStyle);
    document->setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    // The page is the writer's area less the footer strip, so document page n maps to PDF page n
    // with room for its number below.
    document->setPageSize(
        QSizeF(writer.width(), writer.height() - millimetresToDots(footerMillimetres)));

    QTextCursor cursor(document.get());
    // The contents list goes at the end of the title page's body, under its own heading.
    QString titlePage = m_titlePage;
    // Without a </body>, the table goes at the very end of the title page's text.
    const int bodyEnd = titlePage.lastIndexOf(QStringLiteral("</body>"), -1, Qt::CaseInsensitive);
    titlePage.insert(bodyEnd < 0 ? titlePage.size() : bodyEnd, contentsTable(startPages));
    cursor.insertHtml(titlePage);
    for (Entry &entry : m_entries) {
        // Each page starts in a fresh block, and its position is recorded before its HTML goes in,
        // so the position is where the page's first heading begins.
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        entry.position = cursor.position();
        cursor.insertHtml(entry.html);

        QTextCursor heading(document.get());
        heading.setPosition(entry.position);
        // The number and two spaces go in front of the heading that readPages required at the
        // start of each page, giving e.g. "2  Setup" or "1.3  Ports".
        heading.insertText(entry.number + QStringLiteral("  "));
        QTextBlockFormat start;
        // Chapters always start a new page; sections get 8 mm of space above them instead.
        if (entry.chapter)
            start.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        else
            start.setTopMargin(millimetresToDots(8));
        heading.mergeBlockFormat(start);
    }

    // This runs last, because it needs the final positions of all entries.
    keepTogether(*document);
    return document;
}

QString ManualBuilder::contentsTable(const QList<int> &startPages) const
{
    QString rows;
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry &entry = m_entries[i];
        QString number = entry.number;
        // The title is escaped so that characters such as & or < cannot break the table markup.
        QString title = entry.title.toHtmlEscaped();
        QString page = startPages[i] > 0 ? QString::number(startPages[i]) : QString();
        QString cell = QStringLiteral("<td");
        if (entry.chapter) {
            for (QString *text : {&number, &title, &page})
                *text = QStringLiteral("<b>%1</b>").arg(*text);
            if (i > 0)
                cell = QStringLiteral("<td style=\"padding-top: 6px;\"");
        } else {
            title = number + QStringLiteral("&nbsp;&nbsp;") + title;
            number.clear();
        }
        rows += QStringLiteral("<tr>%1 width=\"6%\">%2</td>%1 width=\"84%\">%3</td>"
                               "%1 width=\"10%\" align=\"right\">%4</td></tr>")
                    .arg(cell, number, title, page);
    }
    return QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">%1</table>")
        .arg(rows);
}

void ManualBuilder::keepTogether(QTextDocument &document) const
{
    // Each added break shifts the layout after it, so badPageBreak is asked again after every
    // break. It never returns a block that already breaks before, so each round marks a new block
    // and the loop ends.
    QTextBlockFormat breakBefore;
    breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    for (QTextBlock block = badPageBreak(document); block.isValid(); block = badPageBreak(document))
        QTextCursor(block).mergeBlockFormat(breakBefore);
}

// The first block that should begin a new page: the start of a section that fits on a page
// but would be split by a page break, or a heading whose text would begin on the next page.
// Moving one shifts everything after it, so the search starts over after each move.
QTextBlock ManualBuilder::badPageBreak(const QTextDocument &document) const
{
    // Page n covers y from n * pageHeight to (n + 1) * pageHeight, counted from 0: with a page
    // height of 1000, y = 2350 lies on page 2.
    const qreal pageHeight = document.pageSize().height();
    const auto pageOf = [pageHeight](qreal y) { return int(y / pageHeight); };
    const auto breaksBefore = [](const QTextBlock &block) {
        return block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    };
    document.pageCount(); // finishes the layout after the last move

    // Chapters already begin a page. A section runs from its first block to the character before
    // the next entry, or to the document's end. It moves only when it crosses a page boundary and
    // is at most a page tall: with height 1000, a section from y 1800 to 2300 gets a break, one
    // from 1800 to 3100 would be split anyway and stays.
    for (int i = 0; i < m_entries.size(); ++i) {
        const QTextBlock first = document.findBlock(m_entries[i].position);
        if (m_entries[i].chapter || breaksBefore(first))
            continue;
        const int end = i + 1 < m_entries.size() ? m_entries[i + 1].position - 1
                                                 : document.characterCount() - 1;
        const qreal top = textTop(document, first);
        const qreal bottom = textBottom(document, document.findBlock(end));
        if (pageOf(top) != pageOf(bottom) && bottom - top <= pageHeight)
            return first;
    }
    // Then each heading that does not already break is moved when the first line of the block
    // after it lands on another page. The last block has nothing after it and is skipped.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlock next = block.next();
        if (block.blockFormat().headingLevel() == 0 || breaksBefore(block) || !next.isValid())
            continue;
        if (pageOf(textTop(document, block)) != pageOf(firstLineBottom(document, next)))
            return block;
    }
    return QTextBlock();
}

// Gives each entry's page from its first text line, counted from 1, so a first line at y 2350 with
// page height 1000 is on page 3. The title page counts as page 1, matching the numbers print draws
// in the footers.
QList<int> ManualBuilder::startPages(const QTextDocument &document) const
{
    const qreal pageHeight = document.pageSize().height();
    QList<int> pages;
    for (const Entry &entry : m_entries) {
        pages.append(int(textTop(document, document.findBlock(entry.position)) / pageHeight) + 1);
    }
    return pages;
}

// Paints the laid-out document one page at a time: for page n the painter is shifted up by n page
// heights and clipped to one page, so only the part from n * height to (n + 1) * height lands on
// the sheet. The footer sits just below the clip, in the strip taken off the page height, and is
// drawn after restore so the shift does not move it.
void ManualBuilder::print(QTextDocument &document, QPdfWriter &writer) const
{
    const QSizeF page = document.pageSize();
    const QRectF footer(0, page.height(), page.width(), millimetresToDots(footerMillimetres));
    QPainter painter(&writer);
    painter.setFont(document.defaultFont());
    QAbstractTextDocumentLayout::PaintContext context;
    // The text colour is set to black so the print does not follow the palette's text colour.
    context.palette.setColor(QPalette::Text, Qt::black);

    for (int index = 0; index < document.pageCount(); ++index) {
        // The writer already holds one page, so a new one is added only from the second page on.
        if (index > 0)
            writer.newPage();
        const QRectF view(0, index * page.height(), page.width(), page.height());
        painter.save();
        painter.setClipRect(QRectF(QPointF(0, 0), page));
        painter.translate(0, -view.top());
        context.clip = view;
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        // The title page carries no number.
        if (index > 0)
            painter.drawText(footer, Qt::AlignHCenter | Qt::AlignBottom,
                             QString::number(index + 1));
    }
}
