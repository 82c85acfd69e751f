#include "common/text_windows/pdf_encryption.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <QRandomGenerator>

namespace vh {

std::optional<QByteArray> EncryptPdf(const QByteArray &pdf, const QString &userPassword, QString *error) {
  try {
    QPDF in;
    in.setSuppressWarnings(true);
    in.processMemoryFile("text.pdf", pdf.constData(), size_t(pdf.size()));
    QPDFWriter out(in);
    out.setOutputMemory();
    // The owner password only guards the permissions; nobody needs to know
    // it, and an empty one would let anyone open the file as its owner.
    const QByteArray owner = QByteArray::number(QRandomGenerator::system()->generate64(), 16) +
                             QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    const QByteArray user = userPassword.toUtf8();
    out.setR6EncryptionParameters(user.constData(), owner.constData(), true, true, true, true, true, true,
                                  qpdf_r3p_full, true);
    out.write();
    const std::shared_ptr<Buffer> buffer = out.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char *>(buffer->getBuffer()), qsizetype(buffer->getSize()));
  } catch (const std::exception &e) {
    if (error) *error = QStringLiteral("The PDF could not be protected with its password: ") + QString::fromUtf8(e.what());
    return std::nullopt;
  }
}

}  // namespace vh
