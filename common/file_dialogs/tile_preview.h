#pragma once
// The tile preview frmTilePreview: the files of a list as pages of twelve
// tiles, four across and three down, each showing its file as a picture,
// a small text or a one-line label, with a check box under it that carries
// the file's name; a click on a tile shows it large (frmTileShow), from
// where it can be ticked as well.
//
// The caller sets the host values "TileSourceFiles" (full paths, in list
// order) and DialogResult 0; "Edit selected file(s)" leaves the ticked
// files of every page, in list order, in "TileChosenFiles".

#include <QDialog>
#include <QList>
#include <QSet>
#include <QStringList>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QAction;
class QCheckBox;
class QKeyEvent;
class QLabel;

namespace vh {

class TextControl;

inline constexpr int kTilesPerPage = 12;
// A tile reads no more of a text file than this; a larger one gets a label.
inline constexpr qint64 kTileReadLimit = 1000000;

enum class TileKind { Picture, Text, Label };
struct TileContent {
  TileKind kind = TileKind::Text;
  int format = 1;  // the load format of a text tile
  QString label;   // the label of a label tile
};
// By the file's ending, compared without regard to case.  In the text
// tool's form an Excel workbook of either kind gets the labelled tile.
TileContent tileContentFor(const QString &path, bool textTool = false);
// Whether the ending is one the caption counts (the text tool's form
// leaves ".JPE" out).
bool isPreviewableTile(const QString &path, bool textTool = false);
// The label of a picture tile whose file cannot be shown (broken, or too
// large to decode).
inline const QString kUnreadablePictureLabel = QStringLiteral(" [ Picture cannot be shown ]");

// The paging of a list: which entries a page shows.
class TilePages {
 public:
  explicit TilePages(int entryCount = 0) : count_(entryCount) {}
  int pageStart() const { return start_; }
  int pageTileCount() const { return std::min(kTilesPerPage, count_ - start_); }
  bool atListEnd() const { return start_ + kTilesPerPage >= count_; }
  void top() { start_ = 0; }
  void down() {
    if (!atListEnd()) start_ += kTilesPerPage;
  }
  // One page back, never before the first entry.
  void up() { start_ = std::max(0, start_ - kTilesPerPage); }

 private:
  int count_ = 0;
  int start_ = 0;
};

// "Folder  <folder>   ( x of n )", x = the entries up to the page's last,
// at most n.
QString tileCaption(const QString &folder, int shownUpTo, int previewable);

struct TileShowForm;
// The text tool's form of the tile window: a click on a tile shows its file
// in the text tool's large view ("TileShowFile"; a picture tile is read
// again when "TileFileEdited" comes back -1), "Centre scree&n" centres the
// window on the file chooser that opened it at 95 percent of its size.
struct TilePreviewForm {
  bool textTool = false;
  std::function<void(QWidget *parent)> showLarge;
};

class frmTilePreview : public QDialog, public ModalDriver<frmTilePreview> {
 public:
  explicit frmTilePreview(QWidget *parent = nullptr);
  frmTilePreview(const TilePreviewForm &form, QWidget *parent);
  static void showModal(QWidget *parent = nullptr);
  static void showModal(const TilePreviewForm &form, QWidget *parent);
  QAction *mnuCentre = nullptr;
  void CentreScreen();

  QAction *mnuExit, *mnuTop, *mnuUp, *mnuDown, *mnuEdit;
  QList<QLabel *> Image;
  QList<TextControl *> TXTextControl;
  QList<QCheckBox *> Check;

  const TilePages &pages() const { return pages_; }
  const QStringList &entries() const { return entries_; }
  bool isTicked(int entry) const { return ticked_.contains(entry); }

  void FillTiles();
  void Top();
  void Up();
  void Down();
  void EditSelectedFiles();
  // The large view of tile t (0 to 11); ticks the tile when its file was
  // selected there.
  void OpenTileLargeView(int tile);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void fillTile(int tile, const QString &path);
  TilePreviewForm form_;
  QStringList entries_;
  TilePages pages_;
  QSet<int> ticked_;  // entry indexes, so same-named files keep their own tick
  int previewable_ = 0;
  bool filling_ = false;
};

// The file manager's form of the large view: what the program brings to it.
struct TileShowForm {
  // A viewer of PDF files and web pages showing the path (nullptr: shown as
  // text).
  std::function<QWidget *(QWidget *parent, const QString &path)> pageViewer;
  // The program's sound player on a file, modally.
  std::function<void(const QString &path)> playSound;
  // Notes a file handed to a program in the recent-files record.
  std::function<void(const QString &path)> recordOpened;
  // The notice after a picture went to the clipboard.
  std::function<void(QWidget *parent)> tellImageInClipboard;
  // The text tool's form: "E&nlarge" and "&Reduce" (the whole work area or
  // three quarters of it), "&External edit" (Enter or Space in a text: the
  // file to the tile program of its type, "TileFileEdited" -1 and a redraw
  // even when no program is set) and "&Programs"; Escape in a text and a
  // click on a picture close.
  bool textTool = false;
};
// The tile program (1 RTF, 2 HTML, 3 image, 4 DOC(X), 5 others) Edit hands
// a path to; 0 for a sound file, -1 for a database table.
int tileProgramRowFor(const QString &path);
// The text tool's choice: 1 for ".TXT", ".ASC" and ".RTF", 2 for web
// pages, 3 for ".JPG", ".BMP", ".GIF" and ".TIF", 4 for ".DOC", 5 for the
// rest (".PNG", ".JPEG" and ".DOCX" among them).
int textToolTileProgramRowFor(const QString &path);

// The large view: a picture fitted to the window, any other file in a text
// control.  "TileShowPath" names the file; "&Select file" (Enter or Space)
// sets DialogResult 99.
//
// In the file manager's form the host value "TileShowFile" names the file
// (a bare name in the current folder, or a path); PDF files and web pages
// show in the program's page viewer; "&Edit" (Enter or Space) hands the
// file to the tile program of its type and sets "TileFileEdited" to -1
// when a program was started; "&Choose program" opens it with a program of
// the open-with window; "&To clipboard" copies the picture or the whole
// text; "&Programs" sets the tile programs.
class frmTileShow : public QDialog, public ModalDriver<frmTileShow> {
 public:
  explicit frmTileShow(QWidget *parent = nullptr);
  frmTileShow(const TileShowForm &form, QWidget *parent);
  static void showModal(QWidget *parent = nullptr);
  static void showModal(const TileShowForm &form, QWidget *parent);
  QAction *mnuExit, *mnuEdit;
  QAction *mnuClipboard = nullptr, *mnuPrograms = nullptr, *mnuChooseProgram = nullptr;
  QAction *mnuEnlarge = nullptr, *mnuReduce = nullptr;  // the text tool's form
  bool enlarged() const { return enlarged_; }
  void Enlarge();
  void Reduce();
  void ExternalEdit();
  QLabel *Image1;
  TextControl *TXTextControl1;
  QWidget *lblTextLeftMargin = nullptr;
  QWidget *pageView = nullptr;
  QString ShownPath;
  void SelectFile();

  // The file manager's form.
  void ShowFile();
  void SetCaption();
  void ToClipboard();
  void EditFile();
  void ChooseProgram();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  bool fileManagerKey(QObject *watched, QKeyEvent *event);
  bool textToolKey(QObject *watched, QKeyEvent *event);
  void placeTextToolWindow(bool picture);
  TileShowForm form_;
  bool enlarged_ = false;
  bool fileManager_ = false;
};

// A picture scaled to fit the size, its sides in proportion, turned as
// the camera stood; a null image when the file cannot be read.  Only as
// many pixels as shown are decoded.  An empty size: the picture at its own.
QImage fittedPicture(const QString &path, const QSize &box);

}  // namespace vh
