#pragma once
// frmTilePreview, the file manager's tile view: the main window's listed
// files twelve at a time, four across and three down, each as a picture,
// a text preview or a labelled placeholder, with a check box that marks
// the file.  The window is modeless: it takes the folder and the names
// when it opens and keeps them, so that the main window may list other
// folders meanwhile; every file is read by its full path.
//
// Settings by role: "TileView.Left", ".Top", ".Width", ".Height" (twips).

#include <QDialog>
#include <QImage>
#include <QList>
#include <QRect>
#include <QStringList>

#include "common/file_dialogs/tile_preview.h"

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;

namespace vh {
class TextControl;
}

namespace vh::shelver {

class frmFileManager;

// The places of the tiles for an inner size (twips): tile k (0..11) has
// its picture at pictures[k] and its check box at checks[k].
struct TileLayout {
  QList<QRect> pictures, checks;
};
TileLayout layOutTiles(int innerWidthTwips, int innerHeightTwips);

// "Centre &window": the outer place of the tile view over the main window's
// outer place, 95 percent of its width and height, centred.
QRect centredTileFrame(const QRect &mainFrame);

// The closing question for n marked files.
QString tileExitQuestion(int marked);

class frmTilePreview : public QDialog {
 public:
  // reachable: per name, whether it addresses its own file (empty: each
  // name asks the folder).  A name that does not shows a notice on its
  // tile and is taken by no command.
  frmTilePreview(const QString &folder, const QStringList &names, QWidget *mainWindow,
                 const QList<bool> &reachable = {});
  // The window of the main window's list, shown modeless (the one open
  // comes to the front instead).
  static frmTilePreview *showModeless(frmFileManager &main);
  static frmTilePreview *current();

  QAction *mnuExit, *mnuHelp, *mnuTop, *mnuUp, *mnuDown, *mnuCentreWindow;
  QAction *mnuDelete, *mnuCopy, *mnuRemoveMarking, *RotateSelectedFiles, *mnuBackground, *mnuWhichViewer;
  QList<QLabel *> Image, leftMargin;
  QList<TextControl *> TXTextControl;
  QList<QCheckBox *> Check;
  QListWidget *lstMarkedFiles = nullptr;

  const QString &folder() const { return folder_; }
  // "&Rotate images": the marked pictures turned or flipped, each written
  // whole over itself.
  // Rotate with no picture marked says so.
  void RotateMarkedImages();
  // "De&lete selected files": to the trash after the question; only the
  // files the trash took leave the tiles and the list, the others are named.
  void DeleteSelectedFiles();
  // "&Copy selected files": the copy target window on the marked files.
  void CopySelectedFiles();
  // "De&select files", after the question (also with nothing marked).
  void RemoveMarking();
  // "Set as &wallpaper": the first marked file, a picture by its ending.
  void SetAsWallpaper();
  // "Which &viewer": settings line 241.
  void WhichViewer();
  // A click on tile k: Ctrl puts the file's path on the clipboard; no
  // modifier opens it (a picture in the image window or the user's image
  // editor, an office file in its program, any other in the tile show
  // window, reloading the tile when it was edited there); a click while
  // another is handled does nothing.
  void TileClicked(int k, Qt::KeyboardModifiers modifiers);
  // The marked names, in list order.
  QStringList selectedNames() const;
  const TilePages &pages() const { return pages_; }
  int PreviewableCount = 0;

  // 36 first page, 33 previous, 34 next, 999 the page again.
  void FillTiles(int step);
  void LayOutTiles();
  void CentreWindow();
  int markedCount() const;

 protected:
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  // Esc closes the window as its Exit does: through the closing question.
  void reject() override;

 private:
  void fillTile(int tile, int entry);
  void markName(const QString &name, bool on);
  bool entryReachable(int entry) const;
  // The name of the file tile k shows; empty for an empty tile.
  QString tileName(int k) const;
  QString folder_;
  QStringList names_;
  QList<bool> reachable_;  // per entry of names_ and lstMarkedFiles
  int tileEntry_[kTilesPerPage];  // the entry each tile shows, -1 for none
  TilePages pages_;
  QWidget *area_ = nullptr;
  QWidget *main_ = nullptr;
  class frmFileManager *manager_ = nullptr;
  bool filling_ = false;
  bool ready_ = true;
  bool shownOnce_ = false;
  bool closing_ = false;
  QList<QImage> pictures_;  // each picture tile's picture as read
};

// Puts "Tile vie&w files   ( Alt-T )" on the main window's commands.
void installTileViewCommands(frmFileManager &main);

}  // namespace vh::shelver
