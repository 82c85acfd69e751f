#include "common/core/loaded_files_panel.h"

#include <QMainWindow>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/host.h"

namespace vh {
namespace {

class ListedDocumentsHost : public Host {
 public:
  QList<LoadedDocumentInfo> documents;
  QList<LoadedDocumentInfo> loadedDocuments() const override { return documents; }
};

// Each row names its file and the folder that holds it, the root folder
// and a text never saved included.
TEST(LoadedFilesPanel, EachRowNamesItsFileAndItsFolder) {
  ListedDocumentsHost host;
  host.documents = {{1, QStringLiteral("/a.txt")},
                    {2, QStringLiteral("/texts/Папка/Grüße.txt"), true},
                    {4, QStringLiteral("Untitled 1")}};
  Host::install(&host);
  {
    QMainWindow main;
    LoadedFilesPanel panel(&main);
    panel.ListLoadedDocuments();
    QTreeWidget *list = panel.lvLoadedFiles;
    ASSERT_EQ(list->topLevelItemCount(), 3);
    const struct {
      const char *number, *file, *folder;
    } rows[] = {{"[1]", "a.txt", "/"}, {"[2] *", "Grüße.txt", "/texts/Папка"}, {"[4]", "Untitled 1", ""}};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(list->topLevelItem(i)->text(0), QString::fromUtf8(rows[i].number)) << i;
      EXPECT_EQ(list->topLevelItem(i)->text(1), QString::fromUtf8(rows[i].file)) << i;
      EXPECT_EQ(list->topLevelItem(i)->text(2), QString::fromUtf8(rows[i].folder)) << i;
    }
    list->setCurrentItem(list->topLevelItem(2));
    EXPECT_EQ(panel.selectedSlot(), 4);
  }
  Host::install(nullptr);
}

}  // namespace
}  // namespace vh
