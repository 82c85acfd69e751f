#pragma once
// The bar a text window carries while a search halts at a find in it:
// "&Quit search" (Ctrl+Q) asks "Cancel search operation ?" and on Yes
// closes the window with cancelled() set; "&Goto to next file" (Ctrl+G)
// closes it; "Find" and the search string stand beside them.

#include <QWidget>

class QLabel;
class QPushButton;

namespace vh {

class SearchHaltBar : public QWidget {
 public:
  // Adds its keys to `window`, which it closes.
  SearchHaltBar(const QString &findString, QWidget *window);
  bool cancelled() const { return cancelled_; }
  // "&Quit search": asks, and on Yes closes the window with cancelled() set.
  void quit();
  // The bar of a replacing search: "Replace", the search string, "with"
  // and the replace string, each box taking half the width.
  void showReplace(const QString &replaceString);

  QLabel *lblOpType = nullptr;
  QLabel *txtThisSearch = nullptr;
  QLabel *lblWith = nullptr, *txtThisReplace = nullptr;
  QPushButton *cmdNextFile = nullptr, *cmdQuitSearch = nullptr;

 private:
  QWidget *window_;
  bool cancelled_ = false;
};

}  // namespace vh
