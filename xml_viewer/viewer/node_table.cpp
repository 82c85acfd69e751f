#include "xml_viewer/viewer/node_table.h"

#include <QBuffer>
#include <QHash>
#include <algorithm>
#include <QXmlStreamReader>

namespace vh::xml {

NodeTable NodeTable::parse(const QString &text, const QByteArray *utf8) {
  if (!utf8) {
    // Given as text, the reader follows no encoding declaration.
    QXmlStreamReader reader(text);
    return parseWith(reader, text);
  }
  // Read through a device, the reader keeps a few kilobytes in hand rather
  // than a decoded copy of the whole file.
  QBuffer device;
  device.setData(*utf8);
  device.open(QIODevice::ReadOnly);
  return parse(text, device);
}

NodeTable NodeTable::parse(const QString &text, QIODevice &utf8) {
  QXmlStreamReader reader(&utf8);
  return parseWith(reader, text);
}

NodeTable NodeTable::parseWith(QXmlStreamReader &reader, const QString &text) {
  const qint64 textLength = text.size();
  NodeTable t;
  QHash<QString, int> nameIds;
  std::vector<int> open;  // the elements whose end tag is still to come
  auto intern = [&](QStringView name) {
    const QString key = name.toString();
    auto it = nameIds.constFind(key);
    if (it != nameIds.constEnd()) return it.value();
    const int id = int(t.names_.size());
    t.names_.append(key);
    nameIds.insert(key, id);
    return id;
  };
  while (!reader.atEnd()) {
    const QXmlStreamReader::TokenType token = reader.readNext();
    if (token == QXmlStreamReader::StartElement) {
      const int node = int(t.parent_.size());
      const int parent = open.empty() ? -1 : open.back();
      t.nameId_.push_back(intern(reader.qualifiedName()));
      t.parent_.push_back(parent);
      const int level = int(open.size()) + 1;
      t.level_.push_back(level);
      if (level > t.maxLevel_) t.maxLevel_ = level;
      // The reader stands after the start tag's ">"; the tag holds one "<"
      // (none may stand in an attribute value), its first character.
      const qint64 after = std::min<qint64>(reader.characterOffset(), textLength);
      t.start_.push_back(int(std::max<qsizetype>(0, text.lastIndexOf(u'<', after - 1))));
      t.end_.push_back(int(textLength));
      open.push_back(node);
    } else if (token == QXmlStreamReader::EndElement) {
      if (!open.empty()) {
        t.end_[size_t(open.back())] = int(std::min<qint64>(reader.characterOffset(), textLength));
        open.pop_back();
      }
    } else if (token == QXmlStreamReader::Invalid) {
      break;
    }
  }
  if (reader.hasError()) {
    t.error_.message = reader.errorString();
    t.error_.line = reader.lineNumber();
    t.error_.column = reader.columnNumber();
    // What was read stays; the open elements reach to where reading stopped.
    const int stop = int(std::min<qint64>(reader.characterOffset(), textLength));
    for (int node : open) t.end_[size_t(node)] = std::max(stop, t.start_[size_t(node)]);
  }

  // Children side by side, so the n-th child of any node is one look-up.
  // Counted into the next node's slot, summed, then each slot serves as
  // its node's cursor and is moved back one place when all are filled.
  const size_t n = t.parent_.size();
  t.childStart_.assign(n + 1, 0);
  for (size_t i = 0; i < n; ++i)
    if (t.parent_[i] >= 0) ++t.childStart_[size_t(t.parent_[i]) + 1];
  for (size_t i = 1; i <= n; ++i) t.childStart_[i] += t.childStart_[i - 1];
  t.children_.resize(size_t(t.childStart_[n]));
  for (size_t i = 0; i < n; ++i)
    if (t.parent_[i] >= 0) t.children_[size_t(t.childStart_[size_t(t.parent_[i])]++)] = int(i);
  for (size_t i = n; i > 0; --i) t.childStart_[i] = t.childStart_[i - 1];
  t.childStart_[0] = 0;
  return t;
}

int NodeTable::position(int node) const {
  const int p = parent_[size_t(node)];
  if (p < 0) return 0;
  // A parent's children stand in document order, so in ascending numbers.
  const auto first = children_.begin() + childStart_[size_t(p)], last = children_.begin() + childStart_[size_t(p) + 1];
  return int(std::lower_bound(first, last, node) - first);
}

int NodeTable::child(int node, int position) const {
  if (node < 0 || node >= count() || position < 0 || position >= childCount(node)) return -1;
  return children_[size_t(childStart_[size_t(node)] + position)];
}

QString NodeTable::key(int node) const {
  if (node < 0 || node >= count()) return QString();
  std::vector<int> path;
  for (int n = node; n >= 0; n = parent(n)) path.push_back(n == 0 || parent(n) < 0 ? 0 : position(n));
  QString k;
  for (auto it = path.rbegin(); it != path.rend(); ++it) k += QLatin1Char(':') + QString::number(*it);
  return k;
}

int NodeTable::nodeForKey(QStringView key) const {
  if (isEmpty() || !key.startsWith(u':')) return -1;
  const QList<QStringView> parts = key.mid(1).split(u':');
  if (parts.isEmpty() || parts.first() != u"0") return -1;
  int node = 0;
  for (qsizetype i = 1; i < parts.size(); ++i) {
    bool ok = false;
    const int p = parts.at(i).toInt(&ok);
    if (!ok) return -1;
    node = child(node, p);
    if (node < 0) return -1;
  }
  return node;
}

bool NodeTable::exportText(QString &out, qsizetype maxChars) const {
  out.clear();
  qsizetype size = 0;
  for (int i = 0; i < count(); ++i) {
    size += level_[size_t(i)] - 1 + names_.at(nameId_[size_t(i)]).size() + 2;
    if (size > maxChars) return false;
  }
  out.reserve(size);
  for (int i = 0; i < count(); ++i) {
    out.append(QString(level_[size_t(i)] - 1, QLatin1Char('\t')));
    out.append(names_.at(nameId_[size_t(i)]));
    out.append(QLatin1String("\r\n"));
  }
  return true;
}

qint64 NodeTable::memoryBytes() const {
  qint64 bytes = 0;
  for (const auto *v : {&nameId_, &parent_, &childStart_, &children_, &level_, &start_, &end_})
    bytes += qint64(v->capacity() * sizeof(int));
  for (const QString &s : names_) bytes += s.capacity() * 2 + 32;
  return bytes;
}

}  // namespace vh::xml
