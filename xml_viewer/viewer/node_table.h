#pragma once
// The element tree of an XML text as a compact table: one row per element
// in document order (pre-order), each with its name's number, its parent,
// its children (held together, so the n-th child is found at once) and
// where its source text starts and ends in the parsed text.  The table is
// built by one pass of QXmlStreamReader without recursion, so any depth of
// nesting is read; no DTD or external entity is fetched and the reader's
// entity-expansion limit stays on.  A UTF-8 file is first read by
// libxml2's SAX parser, two to three times as fast; whenever that reading
// meets anything on which the two readers might not agree (any error, a
// document type, a version other than 1.0, deep nesting), the table comes
// from QXmlStreamReader as before, so its elements and messages stay the
// same.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QByteArray>
#include <QtGlobal>
#include <optional>
#include <vector>

class QIODevice;
class QXmlStreamReader;

namespace vh::xml {

struct ParseError {
  QString message;  // empty: the text was read whole
  qint64 line = 0;
  qint64 column = 0;
  bool isError() const { return !message.isEmpty(); }
};

class NodeTable {
 public:
  // Builds the table from the text.  On an error the elements read so far
  // stay; an element left open ends where the reading stopped.
  // The decoded text; the parser reads its UTF-8 bytes when the caller
  // has them (the file's own bytes, when they are UTF-8), else the text
  // itself, whatever its declaration says.  Offsets count in `text`.
  static NodeTable parse(const QString &text, const QByteArray *utf8 = nullptr);
  // The same, the UTF-8 bytes read from the device as the parser needs them.
  static NodeTable parse(const QString &text, QIODevice &utf8);
  // QXmlStreamReader alone, never libxml2: what the table must equal.
  static NodeTable parseWithStreamReader(const QString &text, const QByteArray &utf8);

  int count() const { return int(parent_.size()); }
  bool isEmpty() const { return parent_.empty(); }
  const ParseError &error() const { return error_; }

  // Node 0 is the document's root element (when count() > 0).
  QString name(int node) const { return names_.at(nameId(node)); }
  int nameId(int node) const { return nameId16_.empty() ? nameId_[size_t(node)] : nameId16_[size_t(node)]; }
  const QStringList &names() const { return names_; }
  int parent(int node) const { return parent_[size_t(node)]; }  // -1 for the root
  int childCount(int node) const { return childStart_[size_t(node) + 1] - childStart_[size_t(node)]; }
  // The child at a 0-based position, -1 outside.
  int child(int node, int position) const;
  // The node's 0-based position among its parent's children.
  int position(int node) const;
  // Level: the root 1, its children 2, ...
  int level(int node) const { return level8_.empty() ? level_[size_t(node)] : level8_[size_t(node)]; }
  int maxLevel() const { return maxLevel_; }
  // Source text from "<" of the start tag to after the end tag's ">".
  qint64 start(int node) const { return start_[size_t(node)]; }
  qint64 end(int node) const { return end_[size_t(node)]; }

  // ":0", ":0:1", ":0:1:0": the path from the root.
  QString key(int node) const;
  // The node a key names, -1 when none.
  int nodeForKey(QStringView key) const;

  // The nodes as indented text: a tab per level below the root, the name,
  // CR LF, in document order.  False, with `out` empty, when the text would
  // pass maxChars (a tree of 100,000 nested levels would need 5 billion tabs).
  static constexpr qsizetype kMaxExportChars = 256 * 1024 * 1024;
  bool exportText(QString &out, qsizetype maxChars = kMaxExportChars) const;

  // Which reader built the table (libxml2 only where it met nothing the
  // stream reader must judge).
  enum class Reader { StreamReader, Sax };
  Reader reader() const { return reader_; }

  // Bytes held, for the benchmark's figures.
  qint64 memoryBytes() const;

 private:
  static NodeTable parseWith(QXmlStreamReader &reader, const QString &text);
  // Nothing when libxml2 met anything the stream reader must judge; the
  // device is then where it was.
  static std::optional<NodeTable> parseWithSax(const QString &text, QIODevice &utf8);
  void linkChildren();
  QStringList names_;
  std::vector<int> nameId_, parent_;
  // The children of node i, in document order, are children_[childStart_[i]]
  // up to children_[childStart_[i + 1]].
  std::vector<int> childStart_, children_;
  std::vector<int> level_;
  // Once read, the two columns go narrow where every value fits (a
  // corpus has a few hundred names and a few levels): the wide one is
  // then empty.
  std::vector<quint16> nameId16_;
  std::vector<quint8> level8_;
  std::vector<int> start_, end_;  // the text is refused beyond int range before parsing
  int maxLevel_ = 0;
  ParseError error_;
  Reader reader_ = Reader::StreamReader;
};

}  // namespace vh::xml
