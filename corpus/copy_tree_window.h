#pragma once
// frmCopyTree: the dataset tree as indented text, to be copied to the
// clipboard.

#include <QDialog>
#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace vh::corpus {

class NodeTable;

class frmCopyTree : public QDialog {
  Q_OBJECT
 public:
  explicit frmCopyTree(const QString &treeText, QWidget *parent = nullptr);

  // Selects the whole text, copies it, tells how to paste it and closes.
  void CopyToClipboard();

  QPlainTextEdit *Text1 = nullptr;
  QPushButton *cmdCopy = nullptr, *cmdExit = nullptr;

  // Tests drive the window instead of showing it; empty shows it.
  using Runner = std::function<void(frmCopyTree &)>;
  static void setRunner(Runner runner);
  void run();

 protected:
  void resizeEvent(QResizeEvent *event) override;
};

// "Copy tree to text buffer": refused (silently, false) in list display and
// when the text pane was used last; otherwise the window over the tree's
// text.
bool showCopyTree(const NodeTable &table, int fileDisplayMode, int activePane, QWidget *owner = nullptr);

}  // namespace vh::corpus
