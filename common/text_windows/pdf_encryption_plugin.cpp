// The module vh_pdf_encryption: a PDF encrypted in memory by libqpdf.  It
// links Qt Core and libqpdf alone (see pdf_encryption_module.h).

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>
#include <type_traits>

#include "common/text_windows/pdf_encryption_module.h"

// Looked up by the name kEncrypt and called as Encrypt (pdf_encryption.cpp).
extern "C" Q_DECL_EXPORT bool vhEncryptPdf(const QByteArray &pdf, const QByteArray &userPassword,
                                           const QByteArray &ownerPassword, QByteArray *out, QString *why) {
  try {
    QPDF in;
    in.setSuppressWarnings(true);
    in.processMemoryFile("text.pdf", pdf.constData(), size_t(pdf.size()));
    QPDFWriter writer(in);
    writer.setOutputMemory();
    writer.setR6EncryptionParameters(userPassword.constData(), ownerPassword.constData(), true, true, true, true, true,
                                     true, qpdf_r3p_full, true);
    writer.write();
    const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
    *out = QByteArray(reinterpret_cast<const char *>(buffer->getBuffer()), qsizetype(buffer->getSize()));
    return true;
  } catch (const std::exception &e) {
    if (why) *why = QString::fromUtf8(e.what());
    return false;
  }
}

// A change to the header's type that this function does not follow (or the
// other way round) would otherwise compile and be called with the wrong
// arguments at the first protected export.
static_assert(std::is_same_v<decltype(&vhEncryptPdf), vh::pdf_encryption_module::Encrypt>);
