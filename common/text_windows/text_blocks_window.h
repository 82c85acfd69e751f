#pragma once
// frmTextBlocks: multi-line text blocks (addresses, boilerplate) kept in
// one plain-text file, one row each, the selected ones inserted into the
// caller's text; frmTextBlockEdit writes or changes one block.  Each
// program hands in its own settings, the insert and the file question.

#include <QByteArray>
#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/core/window_placement.h"
#include "common/platform/system/modal_driver.h"

class QAction;
class QLabel;
class QListWidget;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QSlider;

namespace vh {

// A file's blocks: each between a line beginning "[[" and one beginning
// "]]", its lines each ended by CR LF; text outside is not a block.  A
// block left open at the end of the file is kept.  The lines that stand
// outside every block (notes, headings), blank ones left out, go to
// *outside when it is given.
QStringList parseTextBlocks(const QString &fileText, QStringList *outside = nullptr);
// A block as the file keeps it: a line beginning "]]" would end the block
// early when read back, so it gets a blank in front; a block that does not
// end with CR LF gets one (an empty block stays empty).
QString keptTextBlock(const QString &block);
// How many lines of the block begin "]]".
int textBlockClosingLines(const QString &block);
// The file for these blocks: the lines outside the blocks, then for each
// block "[[", the block as kept, "]]", every line ended by CR LF.
QString textBlocksFileText(const QStringList &blocks, const QStringList &outside = {});
// The file's bytes; nullopt when the encoding could not read them back as
// they are (the file is then never written).
std::optional<QByteArray> textBlocksFileBytes(const QStringList &blocks, const QStringList &outside = {});
// A larger file is not read: no list of blocks grows so large.
inline constexpr qint64 kTextBlocksFileLimit = 16 << 20;
// The selected blocks joined in row order, nothing between them.
QString joinSelectedBlocks(const QStringList &blocks, const QList<int> &selectedRows);

struct TextBlocksSettings {
  QString file;
  int row = 0;  // the last current row, from 1
  int rowHeight = 48;
  bool autoSave = false;
  TwipsRect place, editorPlace;
};

struct TextBlocksOptions {
  TextBlocksSettings settings;
  // Kept when the window or the editor closes, and at each change of the
  // row height or the autosave switch.
  std::function<void(const TextBlocksSettings &)> store;
  // The selected blocks into the caller's text (replacing its selection).
  std::function<void(const QString &)> insert;
  // The file question: "" when cancelled.
  std::function<QString(const QString &title, const QString &pattern, const QString &proposed, bool save)> askFile;
  // Blocks written, added, deleted or read in since the last save ask
  // before the window closes when they are not saved automatically.
  bool askBeforeClosingAltered = false;
  // The window in the colours of the program's appearance options.
  bool windowStyle = false;
};

class frmTextBlocks : public QDialog, public ModalDriver<frmTextBlocks> {
 public:
  explicit frmTextBlocks(TextBlocksOptions options, QWidget *parent = nullptr);
  static void showModal(TextBlocksOptions options, QWidget *parent = nullptr);

  QListWidget *igTextBlocks;
  QSlider *ZoomSlider;
  QLabel *lblRowHeight;
  QAction *mnuOpen, *mnuSave, *mnuAutoSave, *mnuExit, *mnuInsert, *mnuEdit, *mnuEntry, *mnuDelete, *mnuSelectAll,
      *mnuClip;
  QPushButton *cmdLoad, *cmdSave, *cmdAutoSave, *cmdCancel, *cmdOk, *cmdEdit, *cmdEntry, *cmdClear, *cmdSelectAll,
      *cmdClip;

  QStringList blocks() const;
  const TextBlocksSettings &settings() const { return options_.settings; }
  // The user's changes to the collection since it was read or saved.
  bool Altered = false;
  void setBlockText(int row, const QString &text);  // row from 1
  QString blockText(int row) const;

  // The commands.
  bool ReadFile(const QString &path, bool firstRead);
  bool WriteFile();
  void Open();
  void Save();
  void AutoSave();
  void Insert();
  void EditEntry();
  void AddEntry();
  void DeleteEntries();
  void SelectAll();
  void ToClipboard();
  void SetRowHeight(int height);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;

 private:
  void addBlock(const QString &text);
  void showCaption();
  QList<int> selectedRows() const;
  TextBlocksOptions options_;
  // Files that are there but could not be read: never written over.
  QStringList unread_;
  // The lines outside the blocks of the file read last: they stay in it
  // when the blocks are saved over it.
  QStringList outside_;
  QString outsideOf_;
};

class frmTextBlockEdit : public QDialog, public ModalDriver<frmTextBlockEdit> {
 public:
  frmTextBlockEdit(frmTextBlocks &blocks, int row, TwipsRect place, QWidget *parent = nullptr);
  // Edits row `row` modally; the editor's place when it closed.
  static TwipsRect edit(frmTextBlocks &blocks, int row, TwipsRect place);
  QPlainTextEdit *txtThisBlock;
  QAction *mnuWriteBack, *mnuQuit;
  QPushButton *cmdProceed, *cmdCancel;
  bool Altered = false;
  void WriteBack();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void reject() override;

 private:
  frmTextBlocks &blocks_;
  int row_;
};

}  // namespace vh
