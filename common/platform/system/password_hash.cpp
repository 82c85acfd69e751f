#include "common/platform/system/password_hash.h"

#include <QByteArray>
#include <QStringList>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <optional>

namespace vh {

namespace {

constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// A stored form may not make a check run for minutes.
constexpr int kMaxIterations = 10000000;

QByteArray pbkdf2(const QByteArray &password, const QByteArray &salt, int iterations) {
  QByteArray out(kHashBytes, '\0');
  if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                        reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()), iterations,
                        EVP_sha256(), kHashBytes, reinterpret_cast<unsigned char *>(out.data())) != 1)
    return QByteArray();
  return out;
}

struct ParsedRecord {
  int iterations = 0;
  QByteArray salt, hash;
};

bool isHexDigits(const QString &s, int count) {
  if (s.size() != count) return false;
  for (QChar c : s)
    if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !(c >= QLatin1Char('a') && c <= QLatin1Char('f')) &&
        !(c >= QLatin1Char('A') && c <= QLatin1Char('F')))
      return false;
  return true;
}

// Exactly `bytes` bytes in padded standard Base64, and nothing else.
std::optional<QByteArray> fromBase64(const QString &text, int bytes) {
  const QByteArray latin = text.toLatin1();
  const auto decoded = QByteArray::fromBase64Encoding(latin, QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded || decoded.decoded.size() != bytes || decoded.decoded.toBase64() != latin) return std::nullopt;
  return decoded.decoded;
}

std::optional<ParsedRecord> parseRecord(const QString &stored, const PasswordRecordShape &shape) {
  const QString head = shape.prefix + QLatin1Char('$');
  if (!stored.startsWith(head)) return std::nullopt;
  const QStringList parts = stored.mid(head.size()).split(QLatin1Char('$'));
  if (parts.size() != 3) return std::nullopt;
  const QString &count = parts[0];
  if (count.isEmpty() || count.size() > shape.maxCountDigits) return std::nullopt;
  for (QChar c : count)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  const qint64 iterations = count.toLongLong();
  if (iterations <= 0 || iterations > kMaxIterations) return std::nullopt;
  if (isHexDigits(parts[1], kSaltBytes * 2) && isHexDigits(parts[2], kHashBytes * 2))
    return ParsedRecord{int(iterations), QByteArray::fromHex(parts[1].toLatin1()),
                        QByteArray::fromHex(parts[2].toLatin1())};
  if (!shape.base64) return std::nullopt;
  const std::optional<QByteArray> salt = fromBase64(parts[1], kSaltBytes), hash = fromBase64(parts[2], kHashBytes);
  if (!salt || !hash) return std::nullopt;
  return ParsedRecord{int(iterations), *salt, *hash};
}

QString encoded(const QByteArray &bytes, bool base64) {
  return QString::fromLatin1(base64 ? bytes.toBase64() : bytes.toHex());
}

}  // namespace

PasswordRecordShape suitePasswordShape() { return {QStringLiteral("pbkdf2-sha256"), 200000, 8}; }

QString hashPassword(const QString &plain, const PasswordRecordShape &shape) {
  const QByteArray password = plain.trimmed().toUtf8();
  if (password.isEmpty()) return QString();
  QByteArray salt(kSaltBytes, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), kSaltBytes) != 1) return QString();
  const QByteArray hash = pbkdf2(password, salt, shape.iterations);
  if (hash.isEmpty()) return QString();
  return QStringLiteral("%1$%2$%3$%4")
      .arg(shape.prefix)
      .arg(shape.iterations)
      .arg(encoded(salt, shape.base64), encoded(hash, shape.base64));
}

bool isPasswordHash(const QString &stored, const PasswordRecordShape &shape) {
  return parseRecord(stored, shape).has_value();
}

bool verifyPassword(const QString &typed, const QString &stored, const PasswordRecordShape &shape) {
  const QByteArray password = typed.trimmed().toUtf8();
  const std::optional<ParsedRecord> record = parseRecord(stored, shape);
  if (password.isEmpty() || !record) return false;
  const QByteArray hash = pbkdf2(password, record->salt, record->iterations);
  return hash.size() == record->hash.size() &&
         CRYPTO_memcmp(hash.constData(), record->hash.constData(), hash.size()) == 0;
}

QString protectedPassword(const QString &line, const PasswordRecordShape &shape) {
  if (line.isEmpty() || isPasswordHash(line, shape)) return line;
  return hashPassword(line, shape);
}

}  // namespace vh
