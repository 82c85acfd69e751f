// The module vh_pdf_document: Qt Pdf's document and page view behind the
// interface of pdf_document_module.h.  It links Qt Pdf and Qt Pdf Widgets
// alone.

#include <QFileInfo>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <QPdfSelection>
#include <QPdfView>
#include <type_traits>

#include "common/core/pdf_document_module.h"

namespace {

using namespace vh::pdf_document_module;

class QtPdfDocument final : public Document {
 public:
  Opened load(const QString &path, const QString &password) override {
    pdf_.close();
    // A pipe would hold the open until something wrote to it, a device be
    // read without end: neither is a PDF, whichever window names it.
    if (const QFileInfo info(path); info.exists() && !info.isFile()) return Opened::Failed;
    pdf_.setPassword(password);
    const QPdfDocument::Error error = pdf_.load(path);
    if (error == QPdfDocument::Error::None) return Opened::Ok;
    return error == QPdfDocument::Error::IncorrectPassword ? Opened::NeedsPassword : Opened::Failed;
  }
  void close() override { pdf_.close(); }
  int pageCount() const override { return pdf_.pageCount(); }
  QSizeF pagePointSize(int page) const override { return pdf_.pagePointSize(page); }
  QImage render(int page, QSize size, int quarterTurns) override {
    QPdfDocumentRenderOptions options;
    options.setRotation(static_cast<QPdfDocumentRenderOptions::Rotation>(((quarterTurns % 4) + 4) % 4));
    return pdf_.render(page, size, options);
  }
  QString title() const override { return pdf_.metaData(QPdfDocument::MetaDataField::Title).toString(); }
  QString author() const override { return pdf_.metaData(QPdfDocument::MetaDataField::Author).toString(); }
  QString pageText(int page) override { return pdf_.getAllText(page).text(); }
  QString textBetween(int page, QPointF from, QPointF to) override { return pdf_.getSelection(page, from, to).text(); }
  QString textAt(int page, int start, int length, QRectF *bounds) override {
    const QPdfSelection part = pdf_.getSelectionAtIndex(page, start, length);
    if (bounds) *bounds = part.bounds().isEmpty() ? QRectF() : part.boundingRectangle();
    return part.text();
  }

  QPdfDocument pdf_;
};

}  // namespace

// Looked up by the names kNewDocument and kNewView and called as NewDocument
// and NewView.
extern "C" Q_DECL_EXPORT Document *vhNewPdfDocument() { return new QtPdfDocument; }

extern "C" Q_DECL_EXPORT QWidget *vhNewPdfView(Document *document, bool allPages, QWidget *parent) {
  auto *view = new QPdfView(parent);
  view->setDocument(&static_cast<QtPdfDocument *>(document)->pdf_);
  view->setPageMode(allPages ? QPdfView::PageMode::MultiPage : QPdfView::PageMode::SinglePage);
  view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
  return view;
}

static_assert(std::is_same_v<decltype(&vhNewPdfDocument), NewDocument>);
static_assert(std::is_same_v<decltype(&vhNewPdfView), NewView>);
