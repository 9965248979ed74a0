// SPDX-License-Identifier: GPL-3.0-or-later
// Which folder the open and save dialogs start in.
#pragma once

#include <string>
#include <string_view>

namespace helixia {

// The folder separator of the systems Helixia runs on, "/"; paths typed or pasted with
// "\" are turned into it.
inline constexpr char kFolderSeparator = '/';

// The path with every "/" and "\" turned into kFolderSeparator.
[[nodiscard]] std::string WithSystemSeparators(std::string_view path);

// The "samples" folder under the current folder: where the open dialog first starts.
[[nodiscard]] std::string SamplesFolder(std::string_view currentFolder);

// The save dialog's folder, which is also the new save folder. While no save dialog was
// shown (saveFolder empty) it is the "sequences" folder under the current folder if
// openFolder is still the samples folder there, else openFolder.
[[nodiscard]] std::string SaveDialogFolder(std::string_view openFolder, std::string_view saveFolder,
                                           std::string_view currentFolder);

// The folder of a chosen file, without a final separator unless it is the root ("/").
[[nodiscard]] std::string FolderOfFile(std::string_view path);

}  // namespace helixia
