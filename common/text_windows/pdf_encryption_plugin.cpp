// The module vh_pdf_encryption: a PDF encrypted in memory by libqpdf.  It
// links Qt Core and libqpdf alone (see pdf_encryption_module.h).

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include "common/text_windows/pdf_encryption_module.h"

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
