#pragma once
// The colours of HTML source in a text: from "<" red up to the next ">",
// from "&" green up to the next ";", from a double quote blue up to the
// next double quote; the closing character keeps the colour and the text
// after it is in the automatic colour again.  The colours are character
// formats of the text, so a second run colours the same way and nothing
// else of the text changes.

#include <QList>
#include <QStringView>

class QTextDocument;

namespace vh::workbench {

namespace htmlcolour {
inline constexpr int Automatic = 0, Tag = 1, Value = 2, Entity = 3;
}

struct HtmlColourRun {
  int start = 0;
  int length = 0;
  int colour = htmlcolour::Automatic;
  bool operator==(const HtmlColourRun &) const = default;
};

// Adjacent runs covering the whole text, neighbours of different colours.
QList<HtmlColourRun> htmlColourRuns(QStringView text);

// The runs as the foreground of the document's characters (positions as
// the document counts them); one undo step.
void colourHtmlDocument(QTextDocument &document);

}  // namespace vh::workbench
