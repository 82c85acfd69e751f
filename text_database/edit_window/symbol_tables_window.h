#pragma once
// frmSymbolTables in VH_Cabinet: a document holding a table of symbols
// (RTF, DOC or DOCX, settings line 63), from whose cells the user inserts
// symbols, each in its own font, into the text edit window's text or the
// find window's find box, as many as wanted while the window is open.

#include "common/format_dialogs/symbol_tables.h"
#include "common/platform/system/modal_driver.h"

namespace vh::cabinet {

class frmSymbolTables : public SymbolTablesWindow, public ModalDriver<frmSymbolTables> {
 public:
  // `target` the text the symbols go to.
  frmSymbolTables(TextControl *target, QWidget *parent = nullptr);
  static void showFor(TextControl *target, QWidget *parent);

  // The file by its extension; false (contents kept) when it cannot be
  // read, after saying so for a file that is there.
  bool LoadTable(const QString &path);
  // The first table of the document: its first cell selected.
  void SelectFirstCell();
  void GetFile();
  void Info();
  void ZoomBy(int step);

 protected:
  void InsertChosenSymbol() override;
  void GetAsciiCharacter() override {}
  bool TableKeyDown(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;

 private:
  TextControl *target_;
};

}  // namespace vh::cabinet
