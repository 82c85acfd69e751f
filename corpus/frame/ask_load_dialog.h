#pragma once
// frmAskLoad: the start dialog that asks what to load - the corpus of the
// last work session, the recent corpora, a dataset from a folder, texts
// straight from their folder, or one of the built-in datasets.

#include <QDialog>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vh::corpus {

class AskLoadDialog : public QDialog, public ModalDriver<AskLoadDialog> {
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
  // 1 the test dataset, 9 the sample corpus ZRN, 0 neither.  Choosing one
  // leaves the start choice alone.
  int sampleChoice() const { return sampleChoice_; }
  // The last corpus, or empty when a choice dropped it.
  QString currentCorpus() const { return currentCorpus_; }

  QPushButton *lastSessionButton() const { return useLast_; }
  QPushButton *recentButton() const { return recent_; }
  QPushButton *selectButton() const { return select_; }
  QPushButton *directButton() const { return direct_; }
  QPushButton *testDatasetButton() const { return testDataset_; }
  QPushButton *sampleCorpusButton() const { return sampleCorpus_; }
  QString existsText() const;

  // Tests answer the dialog instead of showing it; empty shows it.
  void run();

 private:
  void choose(int startChoice, bool directLoad, bool keepCorpus);
  QString currentCorpus_;
  bool chosen_ = false, directLoad_ = false;
  int startChoice_ = 0, sampleChoice_ = 0;
  QLabel *exists_ = nullptr;
  QPushButton *useLast_ = nullptr, *recent_ = nullptr, *select_ = nullptr, *direct_ = nullptr;
  QPushButton *testDataset_ = nullptr, *sampleCorpus_ = nullptr;
};

// Values of SampleChoice.
inline constexpr int kTestDataset = 1, kSampleCorpus = 9;

// Where the built-in datasets lie: the test dataset "Test_VH.VHX" in the
// program folder, the sample corpus "ZRN.VHX" in its folder "Sample" there.
// Empty for any other choice.
QString builtInDatasetPath(int sampleChoice);

// Makes ready to load a built-in dataset: when its file is missing, the
// cannot-locate message and an empty answer; otherwise the current folder
// moves to the dataset's folder and its path comes back (the caller's
// ChosenFile, its folder the BaseFolder).
QString prepareBuiltInDataset(int sampleChoice);

}  // namespace vh::corpus
