#pragma once
// Converting files from one document format into another, without a
// window: which inputs a conversion takes, the name of its output, the
// markup stripping of XML, the text of PDF pages, and the run over a list
// of files.  Every output is written whole or not at all, never over a
// file that is there.

#include <QString>
#include <QStringList>
#include <functional>

namespace vh::shelver {

// The fourteen conversions by their codes (the last choice is kept by code).
namespace conversion {
inline constexpr int TextToRtf = 0, TextToWord = 1, TextToHtml = 2, RtfToText = 3, RtfToWord = 4, RtfToHtml = 5,
                     HtmlToText = 6, HtmlToRtf = 7, HtmlToWord = 8, WordToText = 9, WordToRtf = 10, WordToHtml = 11,
                     XmlToText = 12, PdfToText = 13, Count = 14;
}

// "From Text to RTF" ... "From PDF to Text".
QString conversionCaption(int code);
// Whether the conversion takes a file of this name (its extension, any case).
bool conversionTakes(int code, const QString &path);
// The format the input is read in (text format codes); 0 for XML and PDF,
// which are read apart.
int conversionInputFormat(int code, const QString &path);
// The output's extension without the dot ("docx" for Word when `docx`).
QString conversionOutputExtension(int code, bool docx);
int conversionOutputFormat(int code, bool docx);
// The input up to and including its last "." and the output extension; the
// text conversions give a name without a dot "." and the extension.
QString conversionOutputPath(const QString &input, int code, bool docx);
// The conversion chosen when the window opens on `firstFile`, from its
// extension and the last code used.
int preselectedConversion(const QString &firstFile, int lastCode);

// The text of an XML file without its markup: a "<" starts a tag that ends
// after the next ">" (one without it ends the text there); the entities
// (named, decimal and hexadecimal) become their characters, every other
// character is kept as it is.
QString stripXmlMarkup(const QString &xml);

// The text of a PDF's pages as the conversion writes it: a line end first,
// each page followed by a line end, or with `markers` every page but the
// last by the marker naming the next page; `removeLineEnds` then joins the
// lines of a paragraph (a line feed followed by neither another one nor a
// marker becomes a blank) and leaves the length as it is.
QString pdfConversionText(const QStringList &pages, bool markers, bool removeLineEnds);
// The page texts of a PDF file; false with `error` when it cannot be read.
bool readPdfPages(const QString &path, QStringList &pages, QString &error);

// Why an input whose name holds bytes that are no UTF-8 is not converted:
// its list shows the name with replacement characters, and no file has
// that name.
QString undecodableNameReason();

struct ConversionOptions {
  int code = conversion::RtfToText;
  bool docx = false;            // Word output as DOCX
  bool pageMarkers = false;     // PDF: a marker between pages
  bool removeLineEnds = false;  // PDF: paragraphs on one line
};

// The end of a run: the files written, the inputs not converted with the
// reason for each, and why the run ended early ("" when it did not).
struct ConversionResult {
  int written = 0;
  QStringList notConverted;  // "path: reason"
  bool stopped = false;      // the user asked to stop
  QString existingOutput;    // an output that was there: the run ended before it
};

// The output is about to be written: `index` counts from 1.  False stops
// the run before that file.
using ConversionProgress = std::function<bool(int index, const QString &output)>;

// `stopAsked` is looked at before each entry, so a stop asked for while a
// file was written ends the run before anything else is looked at.
ConversionResult runConversion(const QStringList &files, const ConversionOptions &options,
                               const ConversionProgress &progress = {},
                               const std::function<bool()> &stopAsked = {});

// The closing message of a run: the count of files written and, below, the
// files that were not converted with their reasons.
QString conversionSummary(const ConversionResult &result);

}  // namespace vh::shelver
