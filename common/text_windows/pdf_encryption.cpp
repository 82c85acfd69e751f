#include "common/text_windows/pdf_encryption.h"

#include <QRandomGenerator>

#include "common/platform/system/suite_module.h"
#include "common/text_windows/pdf_encryption_module.h"

namespace vh {

std::optional<QByteArray> EncryptPdf(const QByteArray &pdf, const QString &userPassword, QString *error) {
  QString why;
  const auto encrypt = suiteModuleFunctionAs<pdf_encryption_module::Encrypt>(
      QString::fromLatin1(pdf_encryption_module::kModule), pdf_encryption_module::kEncrypt, &why);
  if (!encrypt) {
    if (error) *error = QStringLiteral("The PDF protection cannot be loaded: ") + why;
    return std::nullopt;
  }
  // The owner password only guards the permissions; nobody needs to know
  // it, and an empty one would let anyone open the file as its owner.
  const QByteArray owner = QByteArray::number(QRandomGenerator::system()->generate64(), 16) +
                           QByteArray::number(QRandomGenerator::system()->generate64(), 16);
  QByteArray encrypted;
  if (!encrypt(pdf, userPassword.toUtf8(), owner, &encrypted, &why)) {
    if (error) *error = QStringLiteral("The PDF could not be protected with its password: ") + why;
    return std::nullopt;
  }
  return encrypted;
}

}  // namespace vh
