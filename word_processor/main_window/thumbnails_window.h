#pragma once
// frmThumbnails, "Thumbnails (double click to relocate to page)": the pages
// of the active text as small pictures in a scrolled grid, each drawn by the
// text's own control at the chosen zoom; a double click, Enter or F8 takes
// the text to that page.  Place and zoom are kept in settings lines 1139 to
// 1143.

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QMenu;
class QScrollArea;

namespace vh {
class TextControl;
}

namespace vh::scribe {

struct ThumbnailSize {
  int height, width, factor;  // twips, twips, scroll factor
};
// The size of a thumbnail at a zoom; a value between the steps keeps
// `current`.
ThumbnailSize thumbnailSize(int zoom, ThumbnailSize current);
int thumbnailZoomIn(int zoom);   // the next step up to 100
int thumbnailZoomOut(int zoom);  // the next step down to 10
// Columns of thumbnails in a grid of that width (twips), halves to even.
int thumbnailColumns(int gridWidth, int thumbWidth);

class frmThumbnails : public QDialog {
  Q_OBJECT
 public:
  explicit frmThumbnails(QWidget *parent = nullptr);
  // Opens the window on the active text (modeless, or modal from a
  // window that is itself modal); the text goes to page view first.
  static frmThumbnails *open(QWidget *parent, bool modal);

  QList<QLabel *> TextPage;
  QComboBox *cboPagesInText;
  QLabel *lblZoomValue, *lblCurrPage;
  QScrollArea *picThumbs;
  QMenu *mnuZoomValue;
  int zoom() const { return zoom_; }
  int current() const { return current_; }
  int columns() const { return columns_; }

  void Build();
  void SetZoom(int zoom);
  void GotoPage(int index);
  void FocusThumb(int index);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  // Every way out (Esc on a button as well) keeps the place and the zoom.
  void closeEvent(QCloseEvent *event) override;
  void done(int result) override;
  void showEvent(QShowEvent *event) override;

 private:
  void keepPlaceAndZoom();
  TextControl *text() const;
  int zoom_ = 50;
  int current_ = 0;
  int columns_ = 1;
  bool built_ = false;
  ThumbnailSize size_{8200, 6050, 12};
};

// frmShowPagesOfText: the page numbers of the active text in a narrow list
// beside the main window; "&Goto" (double click, Enter) takes the text to
// the page.  Modeless, one at a time.
class frmShowPagesOfText : public QDialog {
  Q_OBJECT
 public:
  explicit frmShowPagesOfText(QWidget *parent = nullptr);
  static frmShowPagesOfText *open(QWidget *parent);

  QListWidget *List1;
  QLabel *lblPages;
  QPushButton *cmdGoto, *cmdRefresh, *cmdExit;

  void Fill();
  void Goto();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

}  // namespace vh::scribe
