#pragma once
// A new table at the caret of a text control, its cells laid out the way
// the create-table windows of the word processor and the HTML editor's
// text pad lay them out: every column of one width from a left margin, one
// border width and text offset, and optionally a coloured first row and
// alternating row backgrounds.

namespace vh {

class TextControl;

struct NewTableLayout {
  int rows = 4, columns = 2;
  int cellWidth = 1800;  // twips
  long leftMargin = 0;   // twips
  int borderWidth = 1, textOffset = 1;
  bool firstLineColoured = false, alternateLines = false;
  long firstLineBack = 0, alternateColour = 0;
  // The first row's text colour; -1 leaves the text as it is.
  long firstLineFore = -1;
};

// Makes the table and puts the caret before its first cell; its identifier,
// or 0 after saying why none was made (the caret inside a table, or a
// table the control cannot make).  A caret at the text's start gets two
// line ends before the table, and a table that fails takes them away.
int InsertLaidOutTable(TextControl *control, const NewTableLayout &layout);

}  // namespace vh
