#include "common/platform/system/password_hash.h"

#include <QByteArray>
#include <QStringList>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace vh {

namespace {

constexpr char kHashPrefix[] = "pbkdf2-sha256";
constexpr int kIterations = 200000;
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

}  // namespace

QString hashPassword(const QString &plain) {
  const QByteArray password = plain.trimmed().toUtf8();
  if (password.isEmpty()) return QString();
  QByteArray salt(kSaltBytes, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), kSaltBytes) != 1) return QString();
  const QByteArray hash = pbkdf2(password, salt, kIterations);
  if (hash.isEmpty()) return QString();
  return QStringLiteral("%1$%2$%3$%4")
      .arg(QLatin1String(kHashPrefix))
      .arg(kIterations)
      .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(hash.toHex()));
}

bool isPasswordHash(const QString &stored) {
  const QStringList parts = stored.split(QLatin1Char('$'));
  if (parts.size() != 4 || parts[0] != QLatin1String(kHashPrefix)) return false;
  bool ok = false;
  const int iterations = parts[1].toInt(&ok);
  const auto isHex = [](const QString &s, int bytes) {
    if (s.size() != bytes * 2) return false;
    for (QChar c : s)
      if (!c.isDigit() && !(c >= QLatin1Char('a') && c <= QLatin1Char('f'))) return false;
    return true;
  };
  return ok && iterations > 0 && iterations <= kMaxIterations && isHex(parts[2], kSaltBytes) &&
         isHex(parts[3], kHashBytes);
}

bool verifyPassword(const QString &typed, const QString &stored) {
  const QByteArray password = typed.trimmed().toUtf8();
  if (password.isEmpty() || !isPasswordHash(stored)) return false;
  const QStringList parts = stored.split(QLatin1Char('$'));
  const QByteArray expected = QByteArray::fromHex(parts[3].toLatin1());
  const QByteArray hash = pbkdf2(password, QByteArray::fromHex(parts[2].toLatin1()), parts[1].toInt());
  return hash.size() == expected.size() && CRYPTO_memcmp(hash.constData(), expected.constData(), hash.size()) == 0;
}

QString protectedPassword(const QString &line) {
  if (line.isEmpty() || isPasswordHash(line)) return line;
  return hashPassword(line);
}

}  // namespace vh
