#pragma once
// VH_Shelver's form of the footnote window for its internal editor: the
// window's place and the box's font and zoom in the program's settings,
// the box kept between openings while the program runs, the key table of
// the box and the file manager's tool buttons.

#include <QByteArray>

#include "common/platform/system/modal_driver.h"
#include "common/text_windows/footnote_manager.h"

class QPushButton;

namespace vh::shelver {

// What the window leaves for the editor: 0 nothing, 1 insert a footnote
// with `rtf` as its text, 2 go to footnote `number`.
struct FootnoteRequest {
  int action = 0;
  int number = 0;
  QByteArray rtf;
};

class frmFootnoteManage : public vh::frmFootnoteManage, public ModalDriver<frmFootnoteManage> {
 public:
  // `caption` is the editor's caption, of which the name after the last
  // separator goes into the window's caption.
  frmFootnoteManage(TextControl *document, const QString &caption, QWidget *parent = nullptr);
  ~frmFootnoteManage() override;
  static FootnoteRequest showModal(TextControl *document, const QString &caption, QWidget *parent = nullptr);

  QPushButton *cmdViewAndPaste, *cmdWordList, *cmdDirLister, *cmdFileScanner, *cmdExlporer, *cmdASCII, *cmdUnicode,
      *cmdCumulativeClip, *cmdYourBrowser, *cmdDesktop;
  FootnoteRequest request;

  void Form_Activate();
  // The box's keys, as the key-down handler of the box gets them.
  void newFootnoteKeyDown(int &key, int &shift);
  // Kinds 0 "//", 1 "[]", 2 "{}"; any other kind inserts nothing; only with
  // nothing selected, and the caret then goes one character back.
  void InsertBracketPair(int kind);
  void WordList();
  void CharacterTable();
  void UnicodeTable();
  void ViewAndPaste();
  void CumulativeClip();

 protected:
  void handOver(int action, int number, const QByteArray &rtf) override;
  void handOverNothing() override;
  QString pickFootnoteFile(const QString &title, const QString &proposed, bool save) override;
  void keepBoxDefaults(int zoom, const QString &fontName, double fontSize) override;
  bool loadBox(TextControl &box, const QString &path, int format) override;
  bool saveBox(TextControl &box, const QString &path, int format) override;
  void closing() override;

 private:
  QString caption_;
};

}  // namespace vh::shelver
