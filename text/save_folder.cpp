// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/save_folder.h"

#include <algorithm>

namespace helixia {

// Works out dialog folders purely as text, without looking at the disk; SamplesFolder and
// SaveDialogFolder return their results through this function.
std::string WithSystemSeparators(std::string_view path) {
  std::string result(path);
  std::replace_if(
      result.begin(), result.end(), [](char c) { return c == '/' || c == '\\'; }, kFolderSeparator);
  return result;
}

std::string SamplesFolder(std::string_view currentFolder) {
  return WithSystemSeparators(std::string(currentFolder) + "/samples");
}

std::string SaveDialogFolder(std::string_view openFolder, std::string_view saveFolder,
                             std::string_view currentFolder) {
  if (!saveFolder.empty()) {
    return WithSystemSeparators(saveFolder);
  }
  // With current folder "/a", an open folder "/a/samples" gives "/a/sequences"; the texts must be
  // equal, so "/a/samples/" is kept.
  if (openFolder == SamplesFolder(currentFolder)) {
    return WithSystemSeparators(std::string(currentFolder) + "/sequences");
  }
  return WithSystemSeparators(openFolder);
}

std::string FolderOfFile(std::string_view path) {
  const std::size_t separator = path.find_last_of(kFolderSeparator);
  if (separator == std::string_view::npos) {
    return {};
  }
  // For "/a.txt" the separator is at 0 and stays, giving "/"; "/a/b.txt" gives "/a".
  return std::string(path.substr(0, separator == 0 ? 1 : separator));
}

}  // namespace helixia
