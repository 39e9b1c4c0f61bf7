# Free fonts from Debian bundled into a target as Qt resources under :/fonts/. The files are copied
# from the system's font folders at build time (nothing binary is kept in the repository).
# The CJK face (about 20 MB a weight) is not bundled: it is loaded from the system at run time.
# Arabic takes the UI cut of its face: the book cut reserves room for stacked marks above and below
# and gives every line of Arabic nearly twice the height of a Latin one.
set(ORVO_FONT_FILES
  "opentype/inter/Inter-Regular.otf|fonts-inter"
  "opentype/inter/Inter-SemiBold.otf|fonts-inter"
  "opentype/inter/Inter-Bold.otf|fonts-inter"
  "truetype/quicksand/Quicksand-Regular.ttf|fonts-quicksand"
  "truetype/quicksand/Quicksand-Medium.ttf|fonts-quicksand"
  "truetype/quicksand/Quicksand-Bold.ttf|fonts-quicksand"
  "truetype/noto/NotoSansArabicUI-Regular.ttf|fonts-noto-ui-core"
  "truetype/noto/NotoSansArabicUI-Bold.ttf|fonts-noto-ui-core"
  "truetype/noto/NotoSansDevanagari-Regular.ttf|fonts-noto-core"
  "truetype/noto/NotoSansDevanagari-Bold.ttf|fonts-noto-core"
  "truetype/noto/NotoSansTamil-Regular.ttf|fonts-noto-core"
  "truetype/noto/NotoSansTamil-Bold.ttf|fonts-noto-core"
  "truetype/noto/NotoSansMalayalam-Regular.ttf|fonts-noto-core"
  "truetype/noto/NotoSansMalayalam-Bold.ttf|fonts-noto-core")
set(ORVO_FONT_ROOT "/usr/share/fonts" CACHE PATH "Folder holding the system fonts that are bundled")

function(orvo_bundle_fonts target)
  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/bundled_fonts")
  set(copied)
  set(sums "")
  set(missing)
  foreach(entry ${ORVO_FONT_FILES})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 relative)
    list(GET parts 1 package)
    set(source "${ORVO_FONT_ROOT}/${relative}")
    if(NOT EXISTS "${source}")
      list(APPEND missing "${source} (Debian package ${package})")
      continue()
    endif()
    get_filename_component(name "${relative}" NAME)
    add_custom_command(OUTPUT "${out_dir}/${name}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${out_dir}"
      COMMAND ${CMAKE_COMMAND} -E copy_if_different "${source}" "${out_dir}/${name}"
      DEPENDS "${source}"
      COMMENT "Bundling font ${name}")
    list(APPEND copied "${out_dir}/${name}")
    # The client registers no bundled face whose very file the system's fonts hold already: it
    # knows the face by this checksum, without reading the bundled copy.
    file(SHA256 "${source}" sum)
    string(APPEND sums "${sum}  ${name}\n")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
  endforeach()
  if(missing)
    list(JOIN missing "\n  " missing_text)
    message(FATAL_ERROR "Fonts to bundle are missing:\n  ${missing_text}\n"
      "Install them with scripts/install-deps (or point ORVO_FONT_ROOT at a folder that holds them).")
  endif()
  # BIG_RESOURCES: rcc writes the data straight into an object file (no 10 MB C++ source to compile).
  # Stored uncompressed: the fonts are read in place from the program, never unpacked into memory.
  file(CONFIGURE OUTPUT "${out_dir}/SHA256SUMS" CONTENT "${sums}")
  qt_add_resources(${target} orvo_fonts PREFIX "/fonts" BASE "${out_dir}" BIG_RESOURCES OPTIONS --no-compress
    FILES ${copied} "${out_dir}/SHA256SUMS")
endfunction()
