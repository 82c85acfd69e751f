#pragma once
// Tag colours of the XML pane: tags red, double-quoted runs blue, entity
// references green, laid over the pane's text as display formats.  The
// text, its undo history and its changed flag are never touched, so a
// coloured pane saves exactly what the user typed, in any script.

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QString>
#include <QSyntaxHighlighter>
#include <map>

class QTextDocument;

namespace vh::xml {

// The colour in force and whether a double-quoted run is open, carried
// from each character to the next across the whole text.
struct TagColourState {
  enum Colour : unsigned char { Default = 0, Red = 1, Blue = 2, Green = 3 };
  Colour colour = Default;
  bool inQuote = false;
};

// The colour of each character of the line (0 default, 1 red, 2 blue,
// 3 green) from the state at its start; the state is left as it stands
// after the line's last character.
//   "<" red from itself on, "&" green from itself on, an opening quote
//   blue from itself on; after ">", ";" and a closing quote the default.
void tagColours(QStringView line, TagColourState &state, QByteArray *colours);

QColor tagColour(int colour);

// The pane's view formats: the tag colours when they are on, and the
// highlights of located finds over them.
class TagColouring : public QSyntaxHighlighter {
 public:
  explicit TagColouring(QObject *parent = nullptr);

  bool tagsShown() const { return tags_; }
  void setTagsShown(bool on) { tags_ = on; }
  // A highlight over the document's characters from..to (QTextDocument
  // positions), drawn at once.
  void addHighlight(int from, int to, const QColor &fore, const QColor &back);
  void clearHighlights();
  bool hasHighlights() const { return !highlights_.empty(); }

 protected:
  void highlightBlock(const QString &text) override;

 private:
  struct Highlight {
    int to;
    QColor fore, back;
  };
  bool tags_ = false;
  std::map<int, Highlight> highlights_;  // by start
};

// The first index from startPos on where the pattern stands in the bytes,
// -1 when it does not.  With caseFlag 1 ASCII letters match either case;
// bytes above 127 never fold.  After a partial match fails the scan goes
// on at the next byte, so overlapping matches are found.
qsizetype InByteStr(QByteArrayView image, qsizetype startPos, QByteArrayView pattern, int caseFlag);

}  // namespace vh::xml
