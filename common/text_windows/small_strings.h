#pragma once
// frmSmallStrings: a list of short strings (phrases, names, special
// characters) kept in one file, one entry a line, edited in a grid and an
// edit box; the entry under the grid's cursor is written into the text
// the window was opened for, in the small-strings font, and the window
// closes.  What a program keeps (the file, the font, the place), which
// text receives, and the program's own dialogs and tools come in its
// SmallStringsForm; a program hands its form in once with setProgramForm,
// or with each opening.

#include <QDialog>
#include <QFont>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/core/window_placement.h"
#include "common/platform/system/modal_driver.h"

class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

namespace vh {

class Grid;
class TextControl;

inline const QString kSmallStringsFileName = QStringLiteral("VH_SmallStrings.rtf");
inline const QString kNewSmallStringsFileName = QStringLiteral("New_SmallStrings.rtf");

// The entries of a list file's text (QTextDocument::toRawText()): one per
// paragraph, an empty paragraph an empty entry, the empty paragraph after
// the last line end dropped.  A line break inside a paragraph becomes a
// blank, so no entry spreads over two lines.
QStringList SmallStringsFromText(const QString &rawText);
// An entry as the list keeps it: every line or paragraph break a blank,
// objects (pictures) left out.
QString SmallStringEntry(const QString &text);

// A saved place whose top or left lies within 240 twips of the screen's
// bottom or right edge (or beyond) opens 360 twips from that side's start.
TwipsRect SmallStringsPlaceOnScreen(TwipsRect saved, const TwipsRect &screen);

struct SmallStringsForm {
  // The list file (empty: the program folder's kSmallStringsFileName) and
  // where a loaded or saved file is kept.
  std::function<QString()> stringsFile;
  std::function<void(const QString &path)> keepStringsFile;
  // The font the strings are shown and inserted in ("" none).
  std::function<QString()> font;
  std::function<void(const QString &name)> keepFont;
  // The window's place in twips (0 width or height: never saved) and the
  // row last chosen (0 none).
  std::function<TwipsRect()> placement;
  std::function<void(const TwipsRect &place)> keepPlacement;
  std::function<int()> lastRow;
  std::function<void(int row)> keepLastRow;
  QString programFolder;
  QWidget *mainWindow = nullptr;
  // The text format of a file by its name.
  std::function<int(const QString &path)> formatOf;
  // The file to open or save as ("" none chosen).
  std::function<QString(QWidget *window, const QString &proposed, bool save)> chooseFile;
  // The program's messages: a list file that is missing, one that could
  // not be written.
  std::function<void(const QString &path)> reportMissing;
  std::function<void(const QString &path, const QString &reason)> reportWriteError;
  std::function<void(const QString &path, QWidget *window)> showFileInfo;
  // Writes the string in the font into the opener's text; false when no
  // text receives.
  std::function<bool(const QString &fontName, const QString &text)> deliver;
  // The symbol tables and the ASCII table into the edit box (empty: the
  // option is not available).
  std::function<void(TextControl &box, QWidget *window)> unicodeTable, asciiTable;
  // The tools of the menus and keys; an empty one says the option is not
  // available.
  std::function<void()> optionUnavailable;  // empty: the host's
  std::function<void()> browser, textEditor, smallExplorer, explorer, webmail, toggleDesktop, userFolders,
      newRichTextDocument;
};

class frmSmallStrings : public QDialog, public ModalDriver<frmSmallStrings> {
 public:
  // The program's form, or the one handed in.
  explicit frmSmallStrings(QWidget *parent = nullptr);
  explicit frmSmallStrings(SmallStringsForm form, QWidget *parent = nullptr);
  static void setProgramForm(std::function<SmallStringsForm()> make);
  // Shows the window modally.
  static void showModal(QWidget *parent = nullptr);
  static void showModal(SmallStringsForm form, QWidget *parent = nullptr);

  QMenuBar *menuBar;
  QMenu *mnuFile, *mnuEdit, *mnuMisc;
  Grid *iGrid1;
  TextControl *TXTextControl1;
  QLabel *lblLeftMargin;
  QPushButton *cmdGetList, *cmdNew, *cmdSave, *cmdInfo, *cmdCancel, *cmdNewEntry, *cmdAccept, *cmdOk, *cmdMoveUp,
      *cmdMoveDown;

  QString path() const { return path_; }
  int Altered = 0;
  QStringList entries() const;

  void LoadStringsFile();
  // 1 go on, 0 the caller stops (Cancel, or a save that wrote nothing).
  int AskSaveAlteredList();
  // 1 accept: the current entry into the caller's text; 0 leave.
  void DeliverString(int mode);
  // True when a file was written.
  bool Save();
  void Open();
  void New();
  void EditEntry();
  void NewEntry();
  void AcceptLine();
  void UnicodeTable();
  void AsciiTable();
  void DuplicateEntry();
  void DeleteEntry();
  void GridFont();
  void MoveEntry(int step);  // -1 up, +1 down
  void ShowCurrentEntry();

 protected:
  void closeEvent(QCloseEvent *event) override;
  void reject() override;
  void changeEvent(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  // False (said) when the file was not read: the grid keeps its rows.
  bool readFile(const QString &file);
  // Caption, font, and the cursor on the row (from 1; out of range: row
  // 1) whose entry the edit box shows.
  void showLoadedList(int row);
  bool writeFile(const QString &file, QString *error);
  void showCaption();
  // The file last chosen that was not read whole (cut short, no text, not
  // readable): the list shown is never saved over it.
  QString unreadFile_;
  QString entry(int row) const;
  void setEntry(int row, const QString &text);
  void storePlace();
  bool commonKey(int key, int shift);
  void run(const std::function<void()> &tool);
  void unavailable();
  QString font() const;
  SmallStringsForm form_;
  QString path_;
  bool delivering_ = false;
  bool closed_ = false;
};

}  // namespace vh
