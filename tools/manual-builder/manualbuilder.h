#ifndef MANUALBUILDER_H
#define MANUALBUILDER_H

#include <QList>
#include <QString>
#include <QTextBlock>

#include <memory>

class QPdfWriter;
class QTextDocument;

// Joins one language's help pages into the printed manual: a title page that ends in the
// contents list, then every page as a numbered chapter or section. The manual is made from the
// very files the help views show, so the two never disagree.
class ManualBuilder
{
public:
    // contentsFile lists the page file names in manual order, one a line; an indented name is a
    // section of the chapter above it, "#" starts a comment. pageFolder holds the pages, their
    // style sheet help.css and the title page manual.html.
    ManualBuilder(const QString &contentsFile, const QString &pageFolder);

    // Writes the manual as a PDF. Returns false, with error() saying why, when the contents list
    // is unusable or a page is missing, unreadable, untitled or left out of the list; no file
    // is written then.
    bool build(const QString &pdfFile);
    QString error() const { return m_error; }

private:
    struct Entry
    {
        QString file;
        bool chapter = true;
        QString number; // "2" for a chapter, "1.3" for a section
        QString title;
        QString html;
        int position = 0; // where the page starts in the joined document
    };

    bool readContents();
    bool checkFolderAgainstContents();
    bool readPages();
    bool readText(const QString &path, QString *text);
    bool fail(const QString &message);

    std::unique_ptr<QTextDocument> assemble(QPdfWriter &writer, const QList<int> &startPages);
    void keepTogether(QTextDocument &document) const;
    QTextBlock badPageBreak(const QTextDocument &document) const;
    QString contentsTable(const QList<int> &startPages) const;
    QList<int> startPages(const QTextDocument &document) const;
    void print(QTextDocument &document, QPdfWriter &writer) const;

    QString m_contentsFile;
    QString m_pageFolder;
    QString m_styleSheet;
    QString m_titlePage;
    QString m_title;
    QList<Entry> m_entries;
    QString m_error;
};

#endif
