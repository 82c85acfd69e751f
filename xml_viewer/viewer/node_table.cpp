#include "xml_viewer/viewer/node_table.h"

#include <QBuffer>
#include <QHash>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstring>
#include <unordered_map>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

namespace vh::xml {

namespace {

// What the SAX callbacks fill.  libxml2 gives byte offsets into the UTF-8
// input; they are turned into offsets in the decoded text by walking the
// text alongside (the offsets only grow), counting each unit's UTF-8 bytes.
struct SaxBuild {
  xmlParserCtxtPtr ctxt = nullptr;
  const char16_t *text = nullptr;
  qsizetype textLength = 0;
  qint64 walkedBytes = 0;
  qsizetype walkedUnits = 0;
  bool refused = false;
  std::vector<int> *nameId, *parent, *level, *start, *end;
  QStringList *names;
  int *maxLevel;
  std::vector<int> open;
  // libxml2 keeps each name once in its dictionary, so a name is known by
  // its two pointers without reading its characters again.
  struct PairHash {
    size_t operator()(const std::pair<const void *, const void *> &p) const {
      return std::hash<const void *>()(p.first) * 31 + std::hash<const void *>()(p.second);
    }
  };
  std::unordered_map<std::pair<const void *, const void *>, int, PairHash> ids;
  QHash<QString, int> idsByName;

  void refuse() {
    refused = true;
    xmlStopParser(ctxt);
  }
  qsizetype unitAt(qint64 byte) {
    while (walkedBytes < byte && walkedUnits < textLength) {
      // Four ASCII units at a time, where most markup is.
      if (byte - walkedBytes >= 4 && textLength - walkedUnits >= 4) {
        quint64 four;
        std::memcpy(&four, text + walkedUnits, sizeof four);
        if (!(four & 0xFF80FF80FF80FF80ULL)) {
          walkedBytes += 4;
          walkedUnits += 4;
          continue;
        }
      }
      const char16_t c = text[walkedUnits];
      if (c < 0x80) {
        walkedBytes += 1;
      } else if (c < 0x800) {
        walkedBytes += 2;
      } else if (QChar::isHighSurrogate(c) && walkedUnits + 1 < textLength && QChar::isLowSurrogate(text[walkedUnits + 1])) {
        walkedBytes += 4;
        ++walkedUnits;
      } else {
        walkedBytes += 3;
      }
      ++walkedUnits;
    }
    if (walkedBytes != byte) refused = true;  // the text is not these bytes
    return walkedUnits;
  }
  int nameIdFor(const xmlChar *prefix, const xmlChar *local) {
    const auto key = std::make_pair(static_cast<const void *>(prefix), static_cast<const void *>(local));
    auto it = ids.find(key);
    if (it != ids.end()) return it->second;
    QString name = QString::fromUtf8(reinterpret_cast<const char *>(local));
    if (prefix) name = QString::fromUtf8(reinterpret_cast<const char *>(prefix)) + QLatin1Char(':') + name;
    // Two dictionaries' pointers may name the same text.
    auto known = idsByName.constFind(name);
    int id;
    if (known != idsByName.constEnd()) {
      id = known.value();
    } else {
      id = int(names->size());
      names->append(name);
      idsByName.insert(name, id);
    }
    ids.emplace(key, id);
    return id;
  }
};

void saxStart(void *data, const xmlChar *local, const xmlChar *prefix, const xmlChar *, int, const xmlChar **, int, int,
              const xmlChar **) {
  auto &b = *static_cast<SaxBuild *>(data);
  if (b.refused) return;
  // libxml2 stands at the start tag's ">" or "/>"; the tag holds one "<".
  const qsizetype at = b.unitAt(xmlByteConsumed(b.ctxt));
  if (b.refused) return b.refuse();
  const qsizetype open = at > 0 ? QStringView(b.text, at).lastIndexOf(u'<') : -1;
  if (open < 0) return b.refuse();
  const int node = int(b.parent->size());
  b.parent->push_back(b.open.empty() ? -1 : b.open.back());
  b.nameId->push_back(b.nameIdFor(prefix, local));
  const int level = int(b.open.size()) + 1;
  b.level->push_back(level);
  if (level > *b.maxLevel) *b.maxLevel = level;
  b.start->push_back(int(open));
  b.end->push_back(int(b.textLength));
  b.open.push_back(node);
}

void saxEnd(void *data, const xmlChar *, const xmlChar *, const xmlChar *) {
  auto &b = *static_cast<SaxBuild *>(data);
  if (b.refused) return;
  // libxml2 stands after the end tag's ">" (after "/>" of an empty one).
  const qsizetype after = b.unitAt(xmlByteConsumed(b.ctxt));
  if (b.refused || b.open.empty() || after < 1 || b.text[after - 1] != u'>') return b.refuse();
  (*b.end)[size_t(b.open.back())] = int(after);
  b.open.pop_back();
}

// A document type may declare entities and defaults the two readers treat
// differently.
void saxDocumentType(void *data, const xmlChar *, const xmlChar *, const xmlChar *) { static_cast<SaxBuild *>(data)->refuse(); }

void saxError(void *data, xmlErrorPtr error) {
  if (error && error->level >= XML_ERR_ERROR) static_cast<SaxBuild *>(data)->refuse();
}

int readDevice(void *device, char *buffer, int length) {
  const qint64 n = static_cast<QIODevice *>(device)->read(buffer, length);
  return n < 0 ? -1 : int(n);
}

int closeNothing(void *) { return 0; }

}  // namespace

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
  if (std::optional<NodeTable> t = parseWithSax(text, utf8)) return std::move(*t);
  QXmlStreamReader reader(&utf8);
  return parseWith(reader, text);
}

NodeTable NodeTable::parseWithStreamReader(const QString &text, const QByteArray &utf8) {
  QXmlStreamReader reader(utf8);
  return parseWith(reader, text);
}

std::optional<NodeTable> NodeTable::parseWithSax(const QString &text, QIODevice &utf8) {
  const qint64 from = utf8.pos();
  if (utf8.isSequential()) return std::nullopt;
  NodeTable t;
  SaxBuild b;
  b.text = reinterpret_cast<const char16_t *>(text.constData());
  b.textLength = text.size();
  b.nameId = &t.nameId_;
  b.parent = &t.parent_;
  b.level = &t.level_;
  b.start = &t.start_;
  b.end = &t.end_;
  b.names = &t.names_;
  b.maxLevel = &t.maxLevel_;
  // The decoder leaves a byte-order mark out of the text; libxml2 counts it.
  if (utf8.peek(3) == QByteArrayLiteral("\xEF\xBB\xBF") && !text.startsWith(QChar(0xFEFF))) b.walkedBytes = 3;
  xmlSAXHandler sax{};
  sax.initialized = XML_SAX2_MAGIC;
  sax.startElementNs = saxStart;
  sax.endElementNs = saxEnd;
  sax.internalSubset = saxDocumentType;
  sax.serror = saxError;
  xmlInitParser();
  b.ctxt = xmlCreateIOParserCtxt(&sax, &b, readDevice, closeNothing, &utf8, XML_CHAR_ENCODING_NONE);
  bool agreed = false;
  if (b.ctxt) {
    // No network, no entity of a document type (there is none); the
    // nesting limit of 2,048 instead of 256.
    xmlCtxtUseOptions(b.ctxt, XML_PARSE_NONET | XML_PARSE_HUGE);
    xmlParseDocument(b.ctxt);
    const char *version = reinterpret_cast<const char *>(b.ctxt->version);
    agreed = !b.refused && b.ctxt->wellFormed && b.ctxt->nsWellFormed && b.open.empty() && !t.parent_.empty() &&
             version && qstrcmp(version, "1.0") == 0;
    xmlFreeParserCtxt(b.ctxt);
  }
  if (!agreed) {
    utf8.seek(from);
    return std::nullopt;
  }
  t.reader_ = Reader::Sax;
  t.linkChildren();
  return t;
}

namespace {
// What may follow an element's name in its start tag is none of these.
bool isNameCharacter(QChar c) {
  return c.isLetterOrNumber() || c == u'_' || c == u':' || c == u'-' || c == u'.' || c.unicode() == 0xB7 || c.isMark();
}
}  // namespace

NodeTable NodeTable::parseWith(QXmlStreamReader &reader, const QString &text) {
  const qint64 textLength = text.size();
  NodeTable t;
  QHash<QString, int> nameIds;
  std::vector<int> open;  // the elements whose end tag is still to come
  std::vector<bool> openInText;  // whether each of them stands in the text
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
      const qsizetype tag = std::max<qsizetype>(0, text.lastIndexOf(u'<', after - 1));
      // An element of an entity's replacement text stands in the document
      // type, not here: the "<" before the reader is another element's, so
      // the element gets no text of the file as its section.
      const QStringView name = reader.qualifiedName();
      const qsizetype nameEnd = tag + 1 + name.size();
      const bool inText = QStringView(text).mid(tag + 1).startsWith(name) &&
                          (nameEnd >= textLength || !isNameCharacter(text.at(nameEnd)));
      t.start_.push_back(int(inText ? tag : after));
      t.end_.push_back(int(inText ? textLength : after));
      open.push_back(node);
      openInText.push_back(inText);
    } else if (token == QXmlStreamReader::EndElement) {
      if (!open.empty()) {
        if (openInText.back()) t.end_[size_t(open.back())] = int(std::min<qint64>(reader.characterOffset(), textLength));
        open.pop_back();
        openInText.pop_back();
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

  t.linkChildren();
  return t;
}

void NodeTable::linkChildren() {
  // The columns grew by doubling; what they hold is kept, not the room.
  for (auto *v : {&nameId_, &parent_, &level_, &start_, &end_}) v->shrink_to_fit();
  if (!nameId_.empty() && names_.size() <= 65536) {
    nameId16_.assign(nameId_.begin(), nameId_.end());
    std::vector<int>().swap(nameId_);
  }
  if (!level_.empty() && maxLevel_ <= 255) {
    level8_.assign(level_.begin(), level_.end());
    std::vector<int>().swap(level_);
  }
  // Children side by side, so the n-th child of any node is one look-up.
  // Counted into the next node's slot, summed, then each slot serves as
  // its node's cursor and is moved back one place when all are filled.
  const size_t n = parent_.size();
  childStart_.assign(n + 1, 0);
  for (size_t i = 0; i < n; ++i)
    if (parent_[i] >= 0) ++childStart_[size_t(parent_[i]) + 1];
  for (size_t i = 1; i <= n; ++i) childStart_[i] += childStart_[i - 1];
  children_.resize(size_t(childStart_[n]));
  for (size_t i = 0; i < n; ++i)
    if (parent_[i] >= 0) children_[size_t(childStart_[size_t(parent_[i])]++)] = int(i);
  for (size_t i = n; i > 0; --i) childStart_[i] = childStart_[i - 1];
  childStart_[0] = 0;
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
    size += level(i) - 1 + names_.at(nameId(i)).size() + 2;
    if (size > maxChars) return false;
  }
  out.reserve(size);
  for (int i = 0; i < count(); ++i) {
    out.append(QString(level(i) - 1, QLatin1Char('\t')));
    out.append(names_.at(nameId(i)));
    out.append(QLatin1String("\r\n"));
  }
  return true;
}

qint64 NodeTable::memoryBytes() const {
  qint64 bytes = 0;
  for (const auto *v : {&nameId_, &parent_, &childStart_, &children_, &level_, &start_, &end_})
    bytes += qint64(v->capacity() * sizeof(int));
  bytes += qint64(nameId16_.capacity() * sizeof(quint16) + level8_.capacity());
  for (const QString &s : names_) bytes += s.capacity() * 2 + 32;
  return bytes;
}

}  // namespace vh::xml
