#pragma once
// What showing a node's file means: the file-type tests, the text pane's
// load format of a file, and the plan for one node (text, picture, table,
// sound, a missing file, or nothing), which the main window carries out.

#include <QString>

#include "common/datasets/dataset.h"

namespace vh::corpus {

// The text pane's load format (textformat::) of a file, by its ending.
int textControlFormatOfFile(const QString &name);

// textExtension is the dataset's; "***" or empty makes every name a text.
bool isTextDocumentName(const QString &name, const QString &textExtension);
bool isImageFileName(const QString &name);
bool isSoundFileName(const QString &name);
bool isHtmlFileName(const QString &name, bool loadHtmlAsText);
bool isWordDocumentName(const QString &name);
bool isTableFileName(const QString &name);

// Kinds of what the pane shows.
enum class ShownKind { None = 0, Text = 1, Picture = 2, Table = 3, Sound = 4 };

enum class NodeAction { Nothing, Missing, Picture, Table, Sound, Text };
struct NodePlan {
  NodeAction action = NodeAction::Nothing;
  QString path;     // the resolved file (NodeFilePath)
  QString picture;  // a sound node's picture, empty for none
  int format = 1;
};

// The plan for a node: nothing for an empty name or one holding "Empty!";
// otherwise the name is resolved against the base folder and tested in the
// order missing, picture, table, sound, text.
NodePlan planNode(const NodeRecord &node, const QString &baseFolder, const QString &textExtension);

}  // namespace vh::corpus
