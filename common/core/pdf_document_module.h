#pragma once
// What the windows that show PDF documents as pages (the overwrite
// prompt, the QuickView box, the PDF window frm_Folio_Lens) share with the
// module vh_pdf_document (pdf_document_plugin.cpp): the module holds Qt
// Pdf's document and page view behind this interface of plain Qt types and
// is loaded with the first PDF shown, so that Qt Pdf, its widgets and
// OpenJPEG, and Qt Network that Qt Pdf needs with the Kerberos and proxy
// libraries behind it (12 of the 66 libraries VH_Hunter loaded) are not
// loaded and bound at every start of a program that may never show one.

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QWidget;

namespace vh::pdf_document_module {

inline constexpr char kModule[] = "vh_pdf_document";
inline constexpr char kNewDocument[] = "vhNewPdfDocument";
inline constexpr char kNewView[] = "vhNewPdfView";

enum class Opened {
  Ok,
  NeedsPassword,  // locked, and the password given (if any) does not open it
  Failed,         // no such file, not a PDF, damaged, a protection not read
};

// A PDF document; what was open is closed by the next load.  Pages count
// from 0.
class Document {
 public:
  virtual ~Document() = default;
  virtual Opened load(const QString &path, const QString &password) = 0;
  virtual void close() = 0;
  virtual int pageCount() const = 0;
  virtual QSizeF pagePointSize(int page) const = 0;
  // The page drawn at `size`, turned by `quarterTurns` quarters clockwise.
  virtual QImage render(int page, QSize size, int quarterTurns) = 0;
  virtual QString title() const = 0;
  virtual QString author() const = 0;
  virtual QString pageText(int page) = 0;
  // The text between two points of the page, in points.
  virtual QString textBetween(int page, QPointF from, QPointF to) = 0;
  // `length` characters of the page's text from `start`, and in `bounds`
  // the rectangle they take (empty where they take none).
  virtual QString textAt(int page, int start, int length, QRectF *bounds) = 0;
};

// A new document, the caller's to delete.
using NewDocument = Document *(*)();
// A page view of a document made by NewDocument, fitted to its width: one
// page at a time, or all pages one below the other.  The view shows the
// document's pages from its next load on and must go before the document.
using NewView = QWidget *(*)(Document *document, bool allPages, QWidget *parent);

}  // namespace vh::pdf_document_module
