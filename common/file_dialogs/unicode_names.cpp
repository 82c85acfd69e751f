#include "common/file_dialogs/unicode_names.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <sys/stat.h>

#include "common/platform/system/ansi.h"

namespace vh {

namespace {

bool isRegularOrLink(const char *folder, const dirent *e) {
  if (e->d_type == DT_REG) return true;
  if (e->d_type == DT_DIR) return false;
  if (e->d_type != DT_UNKNOWN && e->d_type != DT_LNK) return false;
  // The file system does not say (or a link): ask for what it names.
  const QByteArray path = QByteArray(folder) + '/' + e->d_name;
  struct stat st {};
  return ::stat(path.constData(), &st) == 0 ? S_ISREG(st.st_mode) : e->d_type == DT_LNK;
}

}  // namespace

bool isUnicodeName(const QString &name) { return !ansiCanHold(name); }

QString ansiFormOfName(const QString &name) { return fromAnsi(toAnsi(name)); }

FolderNames readFolderNames(const QString &folder) {
  FolderNames out;
  const QByteArray encoded = QFile::encodeName(folder);
  DIR *dir = ::opendir(encoded.constData());
  if (!dir) {
    out.readable = false;
    out.error = QString::fromLocal8Bit(std::strerror(errno));
    return out;
  }
  while (const dirent *e = ::readdir(dir)) {
    const char *raw = e->d_name;
    if (raw[0] == '.' && (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0))) continue;
    if (!isRegularOrLink(encoded.constData(), e)) continue;
    FolderName n;
    const qsizetype length = qsizetype(std::strlen(raw));
    n.name = QFile::decodeName(QByteArray::fromRawData(raw, length));
    // Plain ASCII needs no further test, and most names are.
    bool ascii = true;
    for (qsizetype i = 0; i < length && ascii; ++i) ascii = static_cast<unsigned char>(raw[i]) < 0x80;
    if (!ascii) {
      n.undecodable = QFile::encodeName(n.name) != QByteArray::fromRawData(raw, length);
      n.unicode = n.undecodable || isUnicodeName(n.name);
    }
    if (n.unicode) ++out.unicodeCount;
    out.names.append(std::move(n));
  }
  ::closedir(dir);
  return out;
}

QString unicodeCountText(qint64 all, qint64 unicode) {
  return QString::number(all) + QStringLiteral(" / ") + QString::number(unicode);
}

}  // namespace vh
