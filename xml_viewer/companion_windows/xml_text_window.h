#pragma once
// frmShowText: VH_Tagscope's text window, a small rich-text editor shown
// modally.  On its first showing it loads by the program value
// "TextWindowMode": 0 the help text "What_is_XML.rtf" of the program
// folder, 1 the parse log "PARSE_ERR.TXT" of the folder of the last XML
// file, 2 the exported tree ("ExportText") captioned "Untitled.rtf"; any
// other value loads nothing.  The title names the file the text belongs
// to; a text without a file of its own is saved through "Save as".

#include <QDialog>
#include <optional>

#include "common/platform/system/modal_driver.h"
#include "common/platform/widgets/dialog_closing.h"
#include "xml_viewer/viewer/xml_text.h"

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;

namespace vh {
class TextButtonBar;
class TextControl;
class TextRuler;
class TextStatusBar;
struct ViewAndPasteForm;
}

namespace vh::xml {

inline const QString kUntitledText = QStringLiteral("Untitled.rtf");

// The view-and-paste window as the text window shows it.
ViewAndPasteForm tagscopeViewAndPasteForm();

class frmShowText : public QDialog, public ModalDriver<frmShowText> {
  Q_OBJECT
 public:
  explicit frmShowText(QWidget *parent = nullptr);
  static void showModal(frmShowText &window) { runModal(window); }

  // The load of the first activation; false when the window closes itself
  // (no log to show).
  bool loadByMode();
  bool closeUnasked() const { return closeUnasked_; }

  // Commands.
  void OpenFile();
  void NewText();
  bool Save();
  bool SaveAs();
  // Written whole to the path in the format of its ending; a failure says
  // "Cannot save this file :" and the text stays altered.
  bool SaveText(const QString &path);
  void InfoOnFile();
  void DirectoryLister();
  void ExploreFolderOfText();
  void FindString();
  void ReplaceStrings();
  void ViewAndPaste();
  void SetTabStops();
  QAction *action(const QString &name) const;

  TextControl *TextControl1 = nullptr;
  TextButtonBar *TXButtonBar1 = nullptr;
  TextRuler *TXRuler1 = nullptr;
  TextStatusBar *TXStatusBar1 = nullptr;
  QMenuBar *menuBar = nullptr;
  QWidget *picToolbar = nullptr;
  QLabel *lblSaving = nullptr;
  QList<QPushButton *> toolButtons;
  bool TextAltered = false;

 protected:
  void showEvent(QShowEvent *event) override;
  bool event(QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void done(int result) override;

 private:
  void buildMenus();
  void buildToolbar();
  void keyDown(int &key, int &shift);
  bool askAltered(const QString &question);
  // A text with a file of its own: not a new text and not the empty title.
  bool hasOwnFile() const;
  void storePlace();
  bool mayClose();
  bool loaded_ = false;
  bool closeUnasked_ = false;
  bool placeStored_ = false;
  // The description of the control's last load or save failure.
  QString lastError_;
  // What a save over the file the title names would lose; empty when the
  // text was read whole.
  QString loadLoss_;
  // Reads a file into the control; on success the title names it.
  bool loadFile(const QString &path, int format);
  // An XML file is read as its byte-order mark or declaration says, as the
  // main window reads it, and written back in that form.
  bool loadXmlFile(const QString &path);
  bool saveXmlFile(const QString &path);
  // The form of the XML file the text was read from; nothing for any other
  // text.
  std::optional<XmlFileFormat> xmlFormat_;
  QList<QAction *> actions_;
  DialogClosing closing_{this, [this] { return mayClose(); }};
};

}  // namespace vh::xml
