# SPDX-License-Identifier: GPL-3.0-or-later
# Build options shared by every Helixia target.

option(HELIXIA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(HELIXIA_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(HELIXIA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
else()
  # Debian's hardening for the optimised builds that are run and packaged: checked string
  # and memory calls (which need the optimiser), stack guards, and relocations made
  # read-only before the program starts.
  set(helixia_optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
  add_compile_options($<${helixia_optimised}:-D_FORTIFY_SOURCE=2>
                      $<${helixia_optimised}:-fstack-protector-strong>)
  add_link_options($<${helixia_optimised}:-Wl,-z,relro,-z,now>)
endif()

# The project's own code builds warning-free; third-party code is not held to it.
function(helixia_strict_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12 reports std::string concatenation at -O2 and above as overlapping memcpy
  # (GCC bug 105329, a false positive inside libstdc++).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()
