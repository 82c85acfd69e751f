#pragma once
// frmAskLoad: the start dialog that asks what to load - the corpus of the
// last work session, the recent corpora, a dataset from a folder, or texts
// straight from their folder.

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vh::corpus {

class AskLoadDialog : public QDialog {
  Q_OBJECT
 public:
  // currentCorpus: the dataset (or single text) of the last work session.
  explicit AskLoadDialog(const QString &currentCorpus, QWidget *parent = nullptr);

  // The choice: -1 recent corpora list, 0 select a dataset (or, with
  // directLoad, load texts directly), 1 the last work session.  Esc leaves
  // chosen() false and the caller's previous choice stands.
  bool chosen() const { return chosen_; }
  int startChoice() const { return startChoice_; }
  bool directLoad() const { return directLoad_; }
  // The last corpus, or empty when a choice dropped it.
  QString currentCorpus() const { return currentCorpus_; }

  QPushButton *lastSessionButton() const { return useLast_; }
  QPushButton *recentButton() const { return recent_; }
  QPushButton *selectButton() const { return select_; }
  QPushButton *directButton() const { return direct_; }
  QString existsText() const;

  // Tests answer the dialog instead of showing it; empty shows it.
  using Runner = std::function<void(AskLoadDialog &)>;
  static void setRunner(Runner runner);
  void run();

 private:
  void choose(int startChoice, bool directLoad, bool keepCorpus);
  QString currentCorpus_;
  bool chosen_ = false, directLoad_ = false;
  int startChoice_ = 0;
  QLabel *exists_ = nullptr;
  QPushButton *useLast_ = nullptr, *recent_ = nullptr, *select_ = nullptr, *direct_ = nullptr;
};

}  // namespace vh::corpus
