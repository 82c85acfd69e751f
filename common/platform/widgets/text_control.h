#pragma once
// The suite's rich-text control: one QTextDocument shown in an editor,
// with the members the programs' windows call by name (text, selection,
// character and paragraph format, page, view, find, load and save by
// format code) and its events as signals.
//
// Positions: every position taken or given counts in text(), where each
// paragraph ends with CR LF (two positions) and the last one has none;
// byte i of toAnsi(text()) is position i.  Table cells are paragraphs;
// text_control_positions.h has the full rules.
//
// Units: indents, spacing, tab stops, page size and margins in twips;
// colours as Windows colour values (0x00BBGGRR); the baseline offset in
// twips (positive raises); line spacing and zoom in per cent.
//
// Character-format getters answer for the selection, or for the caret when
// nothing is selected.  Where a selection mixes values: the on/off members
// answer 2, fontName() "", fontSize() 0, the colours -1, baseLine() the
// value at the selection's start.  Paragraph getters answer for the
// paragraph at the selection's start; setters apply to every paragraph the
// selection touches.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "common/platform/documents/text_document_io.h"

class QTextDocument;
class QTextEdit;
class QTextCharFormat;
class QTextCursor;
class QTextBlockFormat;
class QFont;
class QKeyEvent;
class QMimeData;

namespace vh {

class TextPositions;

// The length of the longest run of the text in which no line may break
// (the system's line-breaking rules); exact up to `limit`, and above it for
// any longer run.
int longestUnbreakableRun(const QString &text, int limit);

// Whether a KeyPress code types into the text: the keyboard also hands
// Ctrl and a letter over as that letter's control character (Ctrl+C as
// 3), and Esc as 27, which type nothing; Tab, line feed and Enter do.
inline bool typesIntoText(int charCode) { return charCode >= 32 || charCode == 9 || charCode == 10 || charCode == 13; }

class TextControl : public QWidget {
  Q_OBJECT

 public:
  // Options of find(), summed.
  enum FindOption { FindBackwards = 1, FindWholeWord = 2, FindMatchCase = 4, FindNoMessageBox = 16 };
  enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCentre = 2, AlignJustify = 3 };
  enum ViewModeValue { NormalView = 0, PageView = 2 };
  // The list a paragraph belongs to: none, bullets, numbers or letters.
  enum ListStyle { ListNone = 0, ListBullet, ListCircle, ListSquare, ListNumbers, ListLowerLetters,
                   ListUpperLetters, ListLowerRoman, ListUpperRoman };
  // Indices of loadSaveAttribute(): the page of a load or a save, twips.
  enum LoadSaveAttributeIndex { PageWidthAttr = 0, PageHeightAttr, PageMarginLAttr, PageMarginTAttr,
                                PageMarginRAttr, PageMarginBAttr };

  explicit TextControl(QWidget *parent = nullptr);
  ~TextControl() override;

  QTextDocument *document() const;
  QTextEdit *editor() const;

  // Text and selection.
  QString text() const;
  void setText(const QString &text);  // CR LF or CR: paragraph; lone LF: line break
  // As setText, with the caret left at the text's start.  An insertion
  // carries the caret to the end, and a shown box (or any later caret
  // move, which repaints the old caret) then lays the whole text out.
  void setTextAtStart(const QString &text);
  // Runs fill, which puts a new text into the document, with the caret
  // kept at the start while the text goes in.
  void keepCaretAtStartWhile(const std::function<void()> &fill);
  // A box whose text is markup of its own takes what a paste key or a drop
  // brings through `insert` (true: taken) rather than as rich text; empty
  // restores the rich paste.
  void setMimeInsert(std::function<bool(const QMimeData &data)> insert);
  int textLength() const;             // positions in text()
  int selStart() const;
  void setSelStart(int position);     // collapses the selection there
  int selLength() const;
  void setSelLength(int length);      // from selStart(); -1 to the end of the text
  // A place in the text that moves with the edits made before it, for a
  // window that keeps a position while it changes the text; placeOf gives
  // its position now.
  QTextCursor placeAt(int position) const;
  int placeOf(const QTextCursor &place) const;
  QString selText() const;
  // Replaces the selection; without one, puts the text in where typing
  // would (never into a note's marks); the caret after it.
  void setSelText(const QString &text);
  // Replaces each range (start, length; ascending, not overlapping, in the
  // text as it is now) by `text`, as one edit, so that thousands of
  // replacements in a long text lay it out once; the caret goes after the
  // last.  While changes are tracked each is marked as typing would be.
  void replaceRanges(const QList<std::pair<int, int>> &ranges, const QString &text);
  // The same for ranges found in `readText`, the control's text() as it is
  // now: string indices, where a character outside the BMP counts two.
  // Every caller that finds in a copy of the text goes through here, so
  // that such a character before a find leaves no later range off it.
  void replaceStringRanges(QStringView readText, const QList<std::pair<int, int>> &ranges, const QString &text);
  // Finds of one string, all `length` long, at `starts` in `readText`.
  void replaceStringRanges(QStringView readText, const QList<qsizetype> &starts, int length, const QString &text);
  QByteArray rtfSelText() const;         // the whole text when nothing is selected
  void setRtfSelText(const QByteArray &rtf);
  void selectAll();

  // Character format.
  QString fontName() const;
  void setFontName(const QString &name);
  double fontSize() const;  // points
  void setFontSize(double points);
  int fontBold() const;
  void setFontBold(int on);
  int fontItalic() const;
  void setFontItalic(int on);
  int fontUnderline() const;
  void setFontUnderline(int on);
  int fontStrikethru() const;
  void setFontStrikethru(int on);
  int smallCaps() const;
  void setSmallCaps(int on);
  int baseLine() const;  // twips
  void setBaseLine(int twips);
  // The same offset on a character format, for edits that build their
  // formats themselves (0: the normal baseline).
  static void setBaseLineOf(QTextCharFormat &format, int twips);
  long foreColor() const;
  void setForeColor(long colour);
  long textBkColor() const;       // -1 also for no background
  void setTextBkColor(long colour);  // a negative value removes the background
  // Text colour and background of many ranges (start, length) at once, as
  // one edit laid out once, the caret and selection left where they are:
  // marking thousands of finds one selection at a time lays the text out
  // to each; over a long stretch the changed paragraphs are laid out again
  // in steps afterwards, as after an open.  A negative colour leaves that
  // one as it is.
  void colourRanges(const QList<std::pair<int, int>> &ranges, long fore, long back);

  // Paragraph format.
  int indentL() const;
  void setIndentL(int twips);
  int indentR() const;
  void setIndentR(int twips);
  int indentFL() const;  // first line, relative to indentL()
  void setIndentFL(int twips);
  int indentT() const;   // space before
  void setIndentT(int twips);
  int indentB() const;   // space after
  void setIndentB(int twips);
  int alignment() const;
  void setAlignment(int alignment);
  int lineSpacing() const;  // per cent; 100 single
  void setLineSpacing(int percent);
  // The frame lines of the paragraphs: bits 1 left, 2 right, 4 top, 8
  // bottom, 0x10 tab lines, 0x20 single lines, 0x40 double lines, 0x80
  // connected frames (FrameLineSingle and FrameLineDouble: the line below
  // alone; FrameNone: no lines).  Setting adds the sides whose bits are
  // set and removes those whose removal bits (0x100 left, 0x200 right,
  // 0x400 top, 0x800 bottom, 0x1000 tab lines) are, and takes the line
  // kind and connection given.
  enum FrameStyleValue { FrameLineSingle = 40, FrameLineDouble = 72, FrameNone = 2048 };
  int frameStyle() const;
  void setFrameStyle(int style);
  // The frame lines' width and their distance to the text, twips.
  int frameLineWidth() const;
  void setFrameLineWidth(int twips);
  int frameDistance() const;
  void setFrameDistance(int twips);
  // A text frame: a box of its own size in the text's flow, with its
  // distances to the text around it (twips) and its border style (0 none,
  // else a single line; 3, the editors' frame, a line in the text colour).
  // Defined in text_control_frames.cpp.
  struct TextFrameSpec {
    int distanceLeft = 100, distanceTop = 100, distanceRight = 100, distanceBottom = 100;
    int style = 3;
    int width = 3000, height = 6000;  // twips; height 0: the frame grows with its text
    int position = -1;                // the caret when negative
  };
  // The frame inserted, the caret in it; false where none can be made
  // (a read-only text, a width under 1 twip, a negative height).  The frame's object carries
  // the property "vh.textFrame" true, so walks over the text find it.
  bool textFrameInsert(const TextFrameSpec &spec);
  // The number of text frames in the text.
  int textFrameCount() const;
  // Exact line spacing in twips (0 while the spacing is a percentage);
  // setting 0 or less gives single spacing.
  int lineSpacingT() const;
  void setLineSpacingT(int twips);
  QList<int> tabPos() const;  // twips, ascending
  void setTabPos(const QList<int> &twips);
  // One tab stop of the paragraph by number (1 to 14, in position order):
  // its position (0 when the paragraph has fewer stops; setting 0 removes
  // the stop) and type (1 left, 2 right, 3 centred, 4 decimal; 5, the
  // right-most stop, is a right stop at the right edge of the text column).
  int tabCurrent() const;
  void setTabCurrent(int number);
  int currentTabPos() const;
  void setCurrentTabPos(int twips);
  int tabType() const;
  void setTabType(int type);
  // The list of the paragraph at the caret; setting ListNone takes every
  // paragraph the selection touches out of its list, another style puts
  // them into one list of that style.
  int listStyle() const;
  void setListStyle(int style);

  // Page (twips) and view.
  int pageWidth() const;
  void setPageWidth(int twips);
  int pageHeight() const;
  void setPageHeight(int twips);
  int pageMarginL() const;
  void setPageMarginL(int twips);
  int pageMarginT() const;
  void setPageMarginT(int twips);
  int pageMarginR() const;
  void setPageMarginR(int twips);
  int pageMarginB() const;
  void setPageMarginB(int twips);
  // The folder in which the control looks for the pictures a text names
  // by a relative path.
  QString viewImagePath() const;
  void setViewImagePath(const QString &folder);
  int zoomFactor() const;
  void setZoomFactor(int percent);  // 10 to 500
  int viewMode() const;
  void setViewMode(int mode);
  bool controlChars() const;
  void setControlChars(bool on);
  // Page view shows the page column on a dark or a light surround.
  bool darkPageBackground() const;
  void setDarkPageBackground(bool dark);
  bool hideSelection() const;
  void setHideSelection(bool on);
  // While a window browses this text (a structure tree, a list of its
  // places) the focus is in that window, yet the user must see what is
  // selected here: the selection keeps its focused colours until switched
  // off again, whatever hideSelection and darkSelection say.
  bool selectionShownWhileInactive() const;
  void setSelectionShownWhileInactive(bool on);
  // The selection in black, blue-grey when the text has no focus, rather
  // than in the desktop's highlight colours.
  bool darkSelection() const;
  void setDarkSelection(bool on);
  int scrollPosY() const;  // twips
  void setScrollPosY(int twips);
  int lineFromChar(int position) const;  // from 0, counting wrapped lines
  // The top of the line holding the position, in the document, twips (the
  // scale of scrollPosY()).
  int linePosY(int position) const;
  int viewHeight() const;  // the visible height of the text, twips
  // The position nearest to a point of the document (twips from its top
  // left, the scale of scrollPosY()).
  int positionAt(int xTwips, int yTwips) const;

  // State and editing.
  bool dataChanged() const;
  void setDataChanged(bool changed);
  bool modified() const { return dataChanged(); }
  void setModified(bool changed) { setDataChanged(changed); }
  bool canUndo() const;
  bool canRedo() const;
  // The kind of step an undo (a redo) would take back: 0 none, 1 input, 2
  // deletion, 3 formatting (redo 10, 11, 12), -1 a step of unknown kind.
  int undoKind() const;
  int redoKind() const;
  void undo();
  void redo();
  void cut();
  void copy();
  void paste();
  // The position of the hit, which becomes the selection, or -1.  A
  // negative start searches from the caret.  Backwards finds the last hit
  // that ends at or before the start.
  int find(const QString &text, int start = -1, int options = 0);
  // The hit find() would select, in a copy of the text (string indices,
  // a character outside the BMP two): forwards the first from `from` on,
  // backwards the last that ends at or before it; -1 for none.  A command
  // that finds many hits reads the text once and searches it here.
  static qsizetype findInText(QStringView haystack, QStringView needle, qsizetype from, int options);
  // Tables (text_control_tables.cpp).  A table is named by its
  // identifier, which stays while the table does; 0 names the table at the
  // caret.  Rows and columns count from 1.  Cell attributes by number
  // (rtf::CellAttribute): 0 position of the cell's left edge from the
  // text's left edge, 1 width, 2 border width, 9 to 12 the text gaps left,
  // top, right, bottom, all in twips; 4 the background as a Windows colour
  // value (the control's background colour where the cell has none).
  // The cells of a row stand side by side: a new width or position of a
  // cell moves the cells after it in its row.
  // A new table of rows x columns at the position (the caret when
  // negative): its identifier, or 0 when none can be made (inside a
  // table, fewer than one row or column, more than 63 columns).
  int tableInsert(int rows, int columns, int position = -1);
  int tableRows(int table) const;     // 0 for no such table
  int tableColumns(int table) const;
  int tableCellAttribute(int table, int row, int column, int attribute) const;  // -1: no such cell
  bool setTableCellAttribute(int table, int row, int column, int attribute, int value);
  // The cell's text (its paragraphs apart by CR LF), and the position of
  // its first character counted from 1 (0: no such cell).
  QString tableCellText(int table, int row, int column) const;
  bool setTableCellText(int table, int row, int column, const QString &text);
  int tableCellStart(int table, int row, int column) const;
  // The identifier of the table at the caret, 0 when the caret is in none
  // or the selection spans more than one cell.
  int tableAtInputPos() const;
  // The table the selection lies in (one cell or several), else 0.
  int tableFromSelection() const;
  int tableRowAtInputPos() const;  // 0 outside a table
  int tableColAtInputPos() const;
  // Selects the cells of a rectangle, or the text of one cell.
  bool tableSelectCells(int table, int firstRow, int firstColumn, int lastRow, int lastColumn);
  bool tableCellSelect(int table, int row, int column);
  // Rows before (1) or after (2) the caret's row, taking its cells' values.
  bool tableInsertLines(int where, int count);
  // The rows of the selection (the caret's row) removed; the last row
  // removes the table.
  bool tableDeleteLines();
  bool tableCanInsertColumn() const;
  // A column before (1) or after (2) the caret's column, as wide as it;
  // the cells after it move right.
  bool tableInsertColumn(int where);
  // The caret's column (the selection's columns); the cells after it
  // move left.  The last column removes the table.
  bool tableDeleteColumn();
  bool tableDelete(int table);
  // Text into many cells of a table at once, as one step to undo: `fill`
  // gets a cursor at the start of each cell, row by row (merged cells
  // once), and may insert there.  False when there is no such table.
  bool tableFillCells(int table, const std::function<void(int row, int column, QTextCursor &at)> &fill);
  // Lines drawn along the cells of tables where they have no border; a
  // view setting, not part of the text.
  bool tableGridlines() const;
  void setTableGridlines(bool shown);
  // The control's own table dialog on the table at the caret; false when
  // the caret is in none.
  bool tableAttrDialog();
  // A run of changes to the cells' values is laid out once, at its end,
  // rather than at each change (a table of many cells takes long to lay
  // out), and is one step to undo.  Only cell values and formats may
  // change in a run, not the text.  Runs nest.
  void beginTableUpdate();
  void endTableUpdate();
  // Breaks at a position (the caret when negative), each a new paragraph:
  // a page break before it, or a section that begins on a new page (kind
  // 512) or on a new line (256).  False for another kind.
  bool pageBreakInsert(int position = -1);
  bool sectionBreakInsert(int position, int kind);
  // The number of sections, and the one (from 1) the caret is in.
  int sectionCount() const;
  int sectionAtInputPos() const;
  // Section n (from 1) in positions of text(): where it begins (its break
  // paragraph's first character) and how many positions it holds up to the
  // next section's beginning or the text's end, paragraph ends counted as
  // text() writes them; -1 for a section that does not exist.  Selecting
  // it selects those positions.
  int sectionStart(int n) const;
  int sectionLength(int n) const;
  bool sectionSelect(int n);
  // An image file as one character at the position (the caret when
  // negative); false and Error when it cannot be read.
  bool objectInsertAsChar(const QString &imagePath, int position = -1);
  // Objects of the text (text_control_objects.cpp): pictures (at the caret
  // or fixed at a place), text frames and signature fields, chosen by the
  // component's search flags summed: 4 pictures, 91 pictures and other
  // objects, 32 text frames, 1024 signature fields.  An object's number
  // (from 1) is its place among all objects in text order and holds until
  // the text changes; so do the names given to them.
  enum ObjectKinds { ObjectPictures = 4, ObjectPicturesAndObjects = 91, ObjectTextFrames = 32, ObjectSignatureFields = 1024 };
  int objectNext(int after, int kinds) const;  // 0 after the last (and for kinds 0)
  int objectCurrent() const;
  void setObjectCurrent(int number);
  QString objectNameOf(int number) const;
  void setObjectNameOf(int number, const QString &name);
  int objectByName(const QString &name) const;  // 0 when no object has it
  int objectPosition(int number) const;         // -1 when there is no such object
  // The caret before the object, the object in view; the text is unchanged.
  bool objectGoto(int number);
  // Deletes the objects in one step to undo; how many were deleted.
  int objectsDelete(const QList<int> &numbers);
  // A signature field: a named empty frame of the size (twips) at the
  // position (the caret when negative); its object number.  While drawing
  // is on, the next drag of the left mouse button over the text puts one
  // where it began, as large as the drag, and ends the drawing; Esc ends
  // it too.
  int signatureFieldInsert(const QString &name, int widthTwips, int heightTwips, int position = -1);
  void setSignatureFieldDrawing(bool on);
  bool signatureFieldDrawing() const;
  // With editing on, the right mouse button on a signature field asks for
  // its name instead of reaching the control's own mouse handling.
  // signatureFieldEdit asks for the name of the field at the position:
  // false when there is none there or the name stays.
  void setSignatureFieldEditing(bool on);
  bool signatureFieldEdit(int position);
  // Form fields (text_control_form_fields.cpp): kinds 14 check box, 15
  // drop-down list (also the combo box), 16 text field, 17 date field, at
  // the caret; the field's identifier, 0 when the caret is in a field.
  // formFieldEdit() shows the control's small editor of the current form
  // field (text, state, items, date); true when it changed the field.
  int formFieldInsert(int type);
  bool formFieldEdit();

  // Load and save by format code (textformat::).  A load fills
  // loadSaveAttribute() with the file's page (0 where it has none); a save
  // writes the page the attributes hold, the control's page for those
  // that are 0.  Both report failures through Error and leave the text as
  // it was; without a receiver of Error the control shows the message.  A
  // damaged file that could be read in part (a cut-off RTF file) is loaded
  // as far as it goes, and Error (BadContent) tells that it is incomplete.
  bool load(const QString &path, int format);
  bool save(const QString &path, int format);
  // A text that holds a run of more than kLongestWrappedRun characters in
  // which no line may break (a line of one long word, a sequence, encoded
  // data) wraps anywhere: breaking such a run only where a line may break
  // costs time in the square of its length.  Every other text wraps at its
  // words again.  A load applies it to the text it reads; a program that
  // fills the document itself calls it with the text first.
  static constexpr int kLongestWrappedRun = 1000;
  void fitWrapToText(const QString &text);
  // A plain text read by the program (line ends CR LF, CR or LF) becomes the
  // control's text as a load makes it, put in `step` characters at a time
  // with keepGoing(characters done, characters in all) asked after each
  // step; when it answers false the control keeps its text and this
  // returns false.  A long text can so show its progress and be stopped.
  using StepCheck = std::function<bool(qint64 done, qint64 total)>;
  bool loadPlainTextInSteps(const QString &text, TextEncoding encoding, int step, const StepCheck &keepGoing);
  // The text laid out on its pages (page size and margins as set), as a
  // printout shows it: headers and footers out of the running text, drawn
  // at the top and bottom of each page.  `fill` may change a header or
  // footer's text for one page (part 1 header, 2 first-page header, 4
  // footer, 8 first-page footer; pages from 1).
  using PageTextFill = std::function<QString(int part, int page, const QString &text)>;
  int currentPages() const;
  // The printed page (from 1) that holds a position, and the first
  // position of a page (the text's end past its last page).
  int pageAtPosition(int position) const;
  // The same for many positions with one layout of the pages (a table of
  // contents asks for hundreds).
  QList<int> pagesAtPositions(const QList<int> &positions) const;
  int pageStartPosition(int page) const;
  // Draws pages `from` to `to` (from 1, clamped to the text's pages) on the
  // device, a new page between them; false when nothing could be drawn.
  // keepGoing, when given, is asked before each page (pages drawn, pages
  // to draw); its false stops the drawing, and this returns false.
  bool printPages(class QPagedPaintDevice &device, int from, int to, const PageTextFill &fill = {},
                  const StepCheck &keepGoing = {}) const;
  // The same page drawing on any painter (a preview): page `page` (from 1)
  // scaled to `width` pixels, its top left corner at the painter's origin;
  // false when the text has no such page or no page size.
  bool paintPage(class QPainter &painter, int page, double width, const PageTextFill &fill = {}) const;
  // Headers and footers drawn on the pages in their own look (fonts,
  // italics, alignment, separator line) rather than as plain text in the
  // text's default font; off unless a program asks for it.
  void setPagePartsFormatted(bool on);
  bool pagePartsFormatted() const;
  // Whether a printed page (a PDF save) shows the text's colours; off, it
  // is black on white.
  bool printColors() const;
  void setPrintColors(bool on);
  int loadSaveAttribute(int index) const;
  void setLoadSaveAttribute(int index, int value);
  // The switches callers set before a save (the HTML and DOCX writers'
  // options, the comment-field name of a DOC save).  They are kept apart
  // from the page values, which share their low numbers, so that setting a
  // switch never changes the page of the saved document.
  QVariant saveSwitch(int number) const;
  void setSaveSwitch(int number, const QVariant &value);
  int imageSaveMode() const;
  void setImageSaveMode(int mode);
  // The headers and footers the text holds, summed: 1 header, 2 first-page
  // header, 4 footer, 8 first-page footer.
  int headerFooter() const;
  // The distance of the header (index 1) or footer (2) from the page edge,
  // twips; 0 when never set.
  int headerFooterPosition(int index) const;
  void setHeaderFooterPosition(int index, int twips);
  // The document's own properties by load/save attribute number: 6 title,
  // 41 author, 42 creation date, 43 keywords (tab-separated), 44
  // modification date, 45 subject; dates as ISO text.  Kept by the RTF
  // codec (\info) and the HTML writer (title).
  QString documentInfo(int attribute) const;
  void setDocumentInfo(int attribute, const QString &value);
  // Fields other than links (text_control_fields.cpp): runs of text with an
  // identifier (from 1), a kind (0 a text field) and data.  The members
  // without an identifier act on the current field, which fieldInsert()
  // and setFieldCurrent() choose.  fieldStart() and fieldEnd() count from 1.
  // Text typed at a field's end stays outside it.
  int fieldInsert(const QString &text);  // at the caret; 0 when the caret is inside a field
  int fieldCurrent() const;
  void setFieldCurrent(int id);
  int fieldNext(int id) const;  // in text order; 0 gives the first, 0 after the last
  int fieldType() const;
  void setFieldType(int type);
  QString fieldData() const;
  void setFieldData(const QString &data);
  // A field's note put in at the caret: formatted where it is kept as rich
  // text, its characters beyond ASCII read as themselves; else as it stands.
  void setNoteSelText(const QString &note);
  QString fieldTypeData() const;
  void setFieldTypeData(const QString &data);
  QString fieldText() const;
  void setFieldText(const QString &text);
  int fieldStart() const;
  int fieldEnd() const;
  int fieldAtInputPos() const;  // the field holding the character before the caret, or 0
  bool fieldDelete(bool keepText);
  // Every hyperlink of the text that is no field yet (those an HTML text
  // brings) becomes a link field of kind 1 with its address as the kind's
  // data, so the field commands see it; its look stays, and the text is not
  // marked as changed.  Returns how many fields it made.
  int linkFieldsFromAnchors();

  // Named targets (text_control_targets.cpp): a name on the character a
  // target stands before, with an identifier (from 1) that stays while the
  // target does; kept in RTF as bookmarks of no extent.  targetInsert() puts
  // one before the character at the position (the caret for -1) and gives 0
  // when it refuses: an empty name, a name in use, or no character there
  // (the end of a paragraph or of the text), or one that holds a target.
  int targetInsert(const QString &name, int position = -1);
  int targetNext(int id) const;  // in text order; 0 gives the first, 0 after the last
  QString targetName(int id) const;
  bool setTargetName(int id, const QString &name);  // false for a name in use
  int targetPosition(int id) const;                 // -1 when there is no such target
  int targetFind(const QString &name) const;        // 0 when none has the name
  bool targetDelete(int id);                         // the text stays
  bool targetGoto(int id);                           // the caret before it, in view
  // The same for many targets at once, in one pass over the text and one
  // step to undo (a table of contents sets hundreds): every target in text
  // order; targets put in (the identifier of each, 0 where refused as
  // targetInsert() refuses); targets removed (how many).
  struct TargetEntry {
    int id = 0;
    QString name;
    int position = 0;
  };
  QList<TargetEntry> targets() const;
  QList<int> targetInsertAll(const QList<TargetEntry> &namesAndPositions);
  int targetDeleteAll(const QList<int> &ids);

  // Footnotes, numbered from 1 in text order (text_control_notes.cpp).
  int footnoteNext(int number) const;  // 0 gives the first, 0 after the last
  bool footnoteGoto(int number);       // the caret right before the footnote's mark
  bool footnoteEdit(int number);       // selects the footnote's text
  QString footnoteText(int number) const;
  // Puts a footnote at the caret whose text is the rich text given (a
  // whole RTF document); its number follows from its place.
  bool footnoteInsert(const QByteArray &rtf);
  // text() with every automatic note number (a note's reference mark and
  // the note's own number) a blank: the numbers stand glued to the word
  // before them ("Main¹") though they are no letters of it, so a word
  // count takes this text.  Positions are text()'s.
  QString textForWordCount() const;
  // text() with every character of a footnote or endnote (its reference,
  // its own number and its text) an object mark (U+FFFC), each unit of a
  // character beyond the basic plane one, for a reader of the text's own
  // lines: a note's text stands inline in the document but belongs to no
  // line of it.  As long as text(); its indices are text()'s.
  QString textWithNotesMasked() const;

  // Word-compatible comments, numbered from 1 in text order, replies
  // included; commentNext() steps over replies whose comment is present
  // (text_control_comments.cpp).  Ranges count from 1, the end included.
  int commentNext(int number) const;
  int commentCount() const;
  int commentStart(int number) const;
  int commentEnd(int number) const;
  QString commentText(int number) const;
  bool setCommentText(int number, const QString &text);
  QString commentUserName(int number) const;
  QDateTime commentCreationTime(int number) const;
  QList<int> commentReplies(int number) const;
  int commentParent(int number) const;  // 0 for none
  bool commentDelete(int number);       // with its replies
  // A new comment on the selection, as Word keeps it; false without a
  // selection.
  bool commentInsert(const QString &text, const QString &author, const QString &initials, const QDateTime &created);
  int commentAtInputPos() const;
  // 1 the comment at the caret is highlighted, 2 none, 3 all.
  int commentHighlightMode() const;
  void setCommentHighlightMode(int mode);

  // How a plain text came in; a new text is Windows-1252.
  // Tracked changes (text_control_revisions.cpp).  While tracking is on,
  // what the user types is kept as an insertion (underlined, coloured) and
  // what Backspace, Delete or typing over a selection would take away
  // stays as a deletion (struck through) until the change is accepted or
  // rejected; deleting one's own insertion takes it away at once.  Changes
  // are numbered from 1 in text order; 0 is none.  Kinds: 1 insertion,
  // 2 deletion.  Positions are the control's, from 0; a change does not
  // run over a paragraph end.
  bool isTrackChangesEnabled() const;
  void setTrackChangesEnabled(bool on);
  void setRevisionAuthor(const QString &author);
  int trackChangeCount() const;
  int trackChangeNext(int id) const;  // 0 gives the first, 0 after the last
  int trackChangeKind(int id) const;  // 0 for no such change
  int trackChangeStart(int id) const;
  int trackChangeLength(int id) const;
  QString trackChangeAuthor(int id) const;
  QDateTime trackChangeTime(int id) const;
  int trackChangeAtInputPos() const;  // the change holding the caret, or 0
  bool trackChangeAccept(int id, bool accept);  // false for no such change

  // The last file loaded held pictures or objects the text could not take:
  // saved over it, the file would lose them.
  bool loadDroppedContent() const;
  // The last file loaded was damaged (a rich text cut off before its end):
  // the text holds what could be read, and saved over the file it would
  // put that part in place of the whole.
  bool loadIncomplete() const;
  // A new text in place of the file loaded: what that file was read in (its
  // encoding, its line end, what it held that the text did not take) goes,
  // so the new text is saved as any new text is.
  void forgetLoadedFile();
  TextEncoding plainTextEncoding() const;
  void setPlainTextEncoding(TextEncoding encoding);
  // The line end a plain-text save writes ("" for CR LF): that of the file
  // loaded, so that a text carried over from an earlier load (kept in
  // memory as rich text) can be saved back in the form its file has.
  QString savedLineEnd() const;
  void setSavedLineEnd(const QString &lineEnd);

  // While held (the holds counted), the bars that follow this text wait,
  // and they catch up once when the last hold ends: a command that makes
  // many small changes, each a step of its own, would otherwise have them
  // read the text after every selection and change.
  void holdBars();
  void releaseBars();
  bool barsHeld() const;

 Q_SIGNALS:
  void Change();
  // DataChanged turned: set by a change, cleared by a load, a save or an
  // undo back to the text as it was then.
  void DataChangedTo(bool changed);
  // The zoom or the view mode changed.
  void ViewChanged();
  // The last hold of the bars ended.
  void BarsReleased();
  // vkCode 0 swallows the key.
  void KeyDown(int &vkCode, int &shift);
  // The key let go; vkCode 0 swallows it.
  void KeyUp(int &vkCode, int &shift);
  // Codes up to 255 are Windows-1252, larger ones Unicode; 0 swallows the
  // character, another code types that character instead.  Ctrl and a
  // letter come as the letter's control character (see typesIntoText).
  void KeyPress(int &charCode);
  // button: 1 left, 2 right, 4 middle; shift: the modifier sum; x, y twips.
  void MouseDown(int button, int shift, int x, int y);
  void MouseUp(int button, int shift, int x, int y);
  void FieldEntered(int fieldId);
  void FieldLeft(int fieldId);
  // A plain left click on the text of a field.
  void FieldClicked(int fieldId);
  // A plain left click on the text of a hyperlink that is no field (its
  // address; "#name" for a place in this text).
  void LinkClicked(const QString &href);
  void CommentEntered(int number);
  void CommentLeft(int number);
  void Error(int number, const QString &description);

 private:
  class Editor;
  friend class Editor;

  void adoptDocument(QTextDocument *document);
  bool handleKey(QKeyEvent *event);
  // A key the user pressed while changes are tracked; true when it was
  // taken here.
  bool trackedKey(QKeyEvent *event);
  void markInsertion(int qtFrom, int qtTo);
  // While changes are tracked: keeps the selection as a deletion and gives
  // the Qt position after it, where new text goes; -1 while they are not.
  int trackedInsertionPoint();
  int markDeletion(int qtFrom, int qtTo);
  // A plain left click on a field's text reports FieldClicked.
  void reportFieldClick(const QPoint &at);
  void report(int number, const QString &description);
  QList<QTextCharFormat> selectedCharFormats() const;
  int charFlag(const std::function<bool(const QTextCharFormat &)> &test) const;
  void changeCharFormat(const std::function<void(QTextCharFormat &)> &change);
  void changeBlockFormat(const std::function<void(QTextBlockFormat &)> &change);
  QFont effectiveFont(const QTextCharFormat &format) const;
  QTextBlockFormat currentBlockFormat() const;
  void applyView();
  void setWrapForRuns(bool anywhere);
  // In normal view: wraps at the editor's width unless that would stand
  // the longest paragraph taller than the layout can place lines.  A
  // program's own wrapping stays unless overProgramChoice (the view's own
  // setting) is given.
  void fitWrapWidth(bool overProgramChoice = false);
  void applySelectionColours();
  void paintTableGridlines(QWidget *viewport) const;
  void paintFrameLines(QWidget *viewport) const;
  void hookAnnotations();
  void caretMovedForAnnotations();
  void refreshCommentHighlight();

  struct State;
  std::unique_ptr<State> d;
};

// Holds the recording of tracked changes off while the program changes a
// text in place (case, markup codes turned into formatting, headings): a
// replacement recorded as a kept deletion beside its insertion would leave
// both in the text, where such a command expects only the new one.
class TrackChangesPause {
 public:
  explicit TrackChangesPause(TextControl &text) : text_(text), was_(text.isTrackChangesEnabled()) {
    if (was_) text_.setTrackChangesEnabled(false);
  }
  ~TrackChangesPause() {
    if (was_) text_.setTrackChangesEnabled(true);
  }
  TrackChangesPause(const TrackChangesPause &) = delete;
  TrackChangesPause &operator=(const TrackChangesPause &) = delete;

 private:
  TextControl &text_;
  bool was_;
};

// A run of edits that the user takes back with one undo, where each edit
// still takes effect at once: the text, its positions and its layout read
// back as changed before the next edit (an edit block around the whole run
// would hold those back until its end).  The first edit that changes the
// text makes the step; every later one joins it.
class UndoStepRun {
 public:
  explicit UndoStepRun(TextControl &text) : text_(text) {}
  void edit(const std::function<void()> &change);
  UndoStepRun(const UndoStepRun &) = delete;
  UndoStepRun &operator=(const UndoStepRun &) = delete;

 private:
  TextControl &text_;
  bool started_ = false;
};

}  // namespace vh
