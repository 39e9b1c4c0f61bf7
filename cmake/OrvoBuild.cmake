# How the build keeps a cold build short: unity batches per folder, shared precompiled headers,
# a fast linker and lean debug information. Measured with `ninja -d stats`, .ninja_log and
# -ftime-report: most of a translation unit's time goes into parsing Qt/QCoro headers and emitting
# the same inline code again, so fewer, larger units and parsed-once headers are what pays.

# Linking: lld (Debian package lld) links App and a test program in a third of the default
# linker's time (a quarter of its CPU time). ORVO_LINKER="" keeps the compiler's default.
set(ORVO_LINKER lld CACHE STRING "Linker given to -fuse-ld (lld, mold, gold; empty: the compiler's default)")
if(ORVO_LINKER)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=${ORVO_LINKER} ORVO_LINKER_WORKS)
  if(ORVO_LINKER_WORKS)
    add_link_options(-fuse-ld=${ORVO_LINKER})
  else()
    message(WARNING "Linker ${ORVO_LINKER} not found (scripts/install-deps installs lld); using the default")
  endif()
endif()

# Outside debug builds every function gets a section of its own, so that the linker can lay out
# the program's library in the order its start runs the code and leave out what nothing reaches
# (src/app/CMakeLists.txt).
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-ffunction-sections>)
endif()

# GCC collects garbage in its own heap from a small size on; with a precompiled header loaded that
# costs about a tenth of each unit. Collecting later keeps a unit under about 600 MB.
add_compile_options("$<$<CXX_COMPILER_ID:GNU>:SHELL:--param=ggc-min-expand=100 --param=ggc-min-heapsize=1048576>")

option(ORVO_UNITY_BUILD "Compile each folder's sources in batches (unity build)" ON)
set(ORVO_UNITY_BATCH_SIZE 8 CACHE STRING "Most sources of one folder compiled as one unit")

# orvo_unity_build(<target>)
# Batches the target's .cpp files by folder: a batch never mixes folders, so a file added to one
# folder only changes that folder's batches (the others stay in the compiler cache). A source that
# cannot share a unit with others carries SKIP_UNITY_BUILD_INCLUSION and is compiled alone.
function(orvo_unity_build target)
  if(NOT ORVO_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source ${sources})
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${source_dir}")
    get_source_file_property(skip "${path}" SKIP_UNITY_BUILD_INCLUSION)
    if(skip OR NOT path MATCHES "^${PROJECT_SOURCE_DIR}/")
      continue()
    endif()
    get_filename_component(folder "${path}" DIRECTORY)
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${folder}")
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
    endif()
    math(EXPR batch "${count_${key}} / ${ORVO_UNITY_BATCH_SIZE}")
    math(EXPR count_${key} "${count_${key}} + 1")
    set_source_files_properties("${path}" TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${key}_${batch}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC spares only the main file from this warning; in a batch every file is an included one, so a
  # coroutine frame holding a local lambda would be reported although nothing crosses units.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# Precompiled headers: the Qt, QCoro and standard headers nearly every unit includes, parsed once
# by a donor target and reused (REUSE_FROM) by the libraries and by every test executable.
# GCC takes a precompiled header only if every macro of the donor's command line is defined alike
# in the user, and a macro the headers test (QtTest reads QT_GUI_LIB, QT_NETWORK_LIB and
# QT_WIDGETS_LIB) is defined in both or neither. So a donor defines just the macros of the modules
# its users all link, and takes the other headers by include path alone: one donor for the
# non-visual core and the fuzz targets, one for the widgets and the host, and a test variant of
# each (with QtTest) for the tests and the test support.
# Project headers stay out: they change often and would rebuild every unit.
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them (each file must still compile so).
set(ORVO_PCH_CORE_HEADERS
  <algorithm> <functional> <memory> <optional>
  <QObject> <QString> <QStringList> <QList> <QHash> <QSet> <QVariant> <QByteArray> <QPointer> <QTimer>
  <QDebug> <QDateTime> <QUrl> <QJsonObject> <QJsonArray> <QJsonValue> <QJsonDocument>
  <QNetworkAccessManager> <QNetworkReply> <QNetworkRequest> <QWebSocket>
  <QCoro/QCoroTask> <QCoro/QCoroSignal> <QCoro/QCoroNetworkReply>)
set(ORVO_PCH_UI_HEADERS ${ORVO_PCH_CORE_HEADERS}
  <QWidget> <QLabel> <QPushButton> <QToolButton> <QLineEdit> <QScrollArea> <QBoxLayout> <QPainter>
  <QEvent> <QVariantAnimation> <QApplication>)
set(ORVO_PCH_TEST_HEADERS <QTest> <QSignalSpy>)
set(ORVO_PCH_HEADER_ONLY Qt6::WebSockets QCoro6::Core QCoro6::Network Qt6::Test)

# orvo_add_pch_donor(<name> HEADERS <headers...> LIBS <targets...>)
# An object library whose only unit is empty: it builds the precompiled header with the macros and
# flags of LIBS; the modules in ORVO_PCH_HEADER_ONLY lend their headers but not their macros.
function(orvo_add_pch_donor name)
  cmake_parse_arguments(D "" "" "HEADERS;LIBS" ${ARGN})
  set(source "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
  file(CONFIGURE OUTPUT "${source}" CONTENT "// Builds the precompiled header that other targets reuse.\n")
  add_library(${name} OBJECT "${source}")
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # (top-level CMakeLists.txt: clang's header is valid in its own folder only)
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
  endif()
  target_link_libraries(${name} PRIVATE ${D_LIBS})
  foreach(lender ${ORVO_PCH_HEADER_ONLY})
    if(TARGET ${lender})
      target_include_directories(${name} SYSTEM PRIVATE $<TARGET_PROPERTY:${lender},INTERFACE_INCLUDE_DIRECTORIES>)
    endif()
  endforeach()
  target_precompile_headers(${name} PRIVATE ${D_HEADERS})
endfunction()

# orvo_test_moc_without_pch(<target>)
# A test includes its moc output itself ("tst_x.moc"), which leaves the target's moc unit empty:
# compiled with the precompiled header it would still spend most of a second loading it.
function(orvo_test_moc_without_pch target)
  set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp"
    TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# orvo_test_debug_info(<target>)
# A test's own code is compiled without debug information in the debug builds that are not
# sanitized (the dev preset): line tables cost a quarter of a test unit's compile, a failed check
# names its file and line without them, and the libraries the tests link keep theirs. The sanitized
# builds keep them, for the reports' stacks. -DORVO_TEST_DEBUG_INFO=ON keeps the build's own -g.
option(ORVO_TEST_DEBUG_INFO "Compile the tests' own code with the build's debug information" OFF)
function(orvo_test_debug_info target)
  if(NOT ORVO_TEST_DEBUG_INFO AND NOT ORVO_SANITIZE)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-g0>)
  endif()
endfunction()

# orvo_reuse_pch(<target> <donor>)
function(orvo_reuse_pch target donor)
  if(TARGET ${donor})
    target_precompile_headers(${target} REUSE_FROM ${donor})
  endif()
endfunction()

# The donors: created once the Qt modules are found (top-level CMakeLists.txt).
# The test donors add QtTest, whose headers must stay out of the libraries (some of their inline
# code refers to symbols of the QtTest library).
function(orvo_add_pch_donors)
  set(core_libs Qt6::Core Qt6::Gui Qt6::Network)
  set(ui_libs ${core_libs} Qt6::Widgets)
  orvo_add_pch_donor(OrvoPchCore HEADERS ${ORVO_PCH_CORE_HEADERS} LIBS ${core_libs})
  orvo_fuzz_instrument(OrvoPchCore)
  if(ORVO_BUILD_UI)
    orvo_add_pch_donor(OrvoPchUi HEADERS ${ORVO_PCH_UI_HEADERS} LIBS ${ui_libs})
  endif()
  if(ORVO_BUILD_TESTS)
    orvo_add_pch_donor(OrvoPchCoreTest HEADERS ${ORVO_PCH_CORE_HEADERS} ${ORVO_PCH_TEST_HEADERS} LIBS ${core_libs})
    if(ORVO_BUILD_UI)
      orvo_add_pch_donor(OrvoPchUiTest HEADERS ${ORVO_PCH_UI_HEADERS} ${ORVO_PCH_TEST_HEADERS} LIBS ${ui_libs})
    endif()
  endif()
endfunction()

# orvo_fuzz_instrument(<target>)
# With ORVO_FUZZ, the target's code is what libFuzzer explores: the core and the fuzz targets. It is
# optimised (-O1, for the fuzzer's speed; the rest of the deep build stays at -O0, where the
# sanitizers check the same and the tests compile a third faster) and reports coverage to libFuzzer
# (-fsanitize=fuzzer-no-link). Programs that link the core without libFuzzer (the tests) get the
# sanitizer runtime's empty coverage hooks.
function(orvo_fuzz_instrument target)
  if(ORVO_FUZZ)
    target_compile_options(${target} PRIVATE -O1 -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# __FILE__ (in Qt's logging and assertions) names a batched source by its absolute path; mapped to
# the path inside the repository it is the same in every clone, and ccache can serve any of them.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)

# orvo_add_module(<target> SOURCES <files...> LIBS <libraries...>)
# A module loaded on first use (platform/module_loader.h): a Qt plug-in built into the folder the
# loader reads, beside the platform library. Building the program or any test builds the modules too.
# A module that uses App links App, the program's library; in a test it binds to the test's
# AppTesting, which carries the same soname.
function(orvo_add_module target)
  cmake_parse_arguments(M "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${target} MODULE ${M_SOURCES})
  target_link_libraries(${target} PRIVATE ${M_LIBS})
  # Every symbol a module uses must come from what it links: from App, only what the program's
  # library exports (src/app/app_exports.map). (A sanitized build leaves the sanitizer's runtime to
  # the program.)
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT ORVO_SANITIZE)
    target_link_options(${target} PRIVATE -Wl,-z,defs)
  endif()
  set_target_properties(${target} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY "${ORVO_MODULE_DIR}")
  if(NOT TARGET orvo_modules)
    add_custom_target(orvo_modules)
  endif()
  add_dependencies(orvo_modules ${target})
endfunction()

# orvo_sanitizer_support(<target>...)
# In the sanitizer build, a program that may load the media framework carries
# tools/sanitizer/glib_quark_table.cpp: glib's first quark table, which glib gives up on purpose
# when the framework registers more names than it holds, is not reported as a leak (that block
# alone; the file says why no suppression can name it).
function(orvo_sanitizer_support)
  if(NOT ORVO_SANITIZE OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
    return()
  endif()
  foreach(target ${ARGN})
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tools/sanitizer/glib_quark_table.cpp)
    set_source_files_properties(${PROJECT_SOURCE_DIR}/tools/sanitizer/glib_quark_table.cpp TARGET_DIRECTORY ${target}
      PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
  endforeach()
endfunction()

# orvo_moc_without_system_includes()
# AUTOMOC runs moc with every include folder of its target, the compiler's own included, and moc
# reads every header it finds there for its macros: the standard library behind each Qt header, in
# every file. That was two thirds of a test program's moc step (6.6 s of moc for the 5 files of
# tests_booking_flow, 2.2 s without). moc needs none of it (the Qt and project headers it still
# reads say what it writes), so every target's moc runs without the compiler's implicit include
# folders (cmake/moc-without-system-includes.sh.in; every generated file of the dev and deep builds
# came out the same byte for byte). -DORVO_MOC_ALL_INCLUDES=ON gives moc every folder again.
option(ORVO_MOC_ALL_INCLUDES "Run moc with every include folder, the compiler's own included" OFF)
function(orvo_moc_without_system_includes)
  if(ORVO_MOC_ALL_INCLUDES OR NOT TARGET Qt6::moc OR NOT CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    return()
  endif()
  get_target_property(ORVO_MOC Qt6::moc LOCATION)
  set(ORVO_MOC_DROPPED "")
  foreach(folder ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
    list(APPEND ORVO_MOC_DROPPED "\"-I${folder}\"")
  endforeach()
  list(JOIN ORVO_MOC_DROPPED "|" ORVO_MOC_DROPPED)
  set(wrapper "${PROJECT_BINARY_DIR}/moc-without-system-includes")
  configure_file("${PROJECT_SOURCE_DIR}/cmake/moc-without-system-includes.sh.in" "${wrapper}" @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(folders "${PROJECT_SOURCE_DIR}")
  while(folders)
    list(POP_FRONT folders folder)
    get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(automoc ${target} AUTOMOC)
      if(automoc)
        set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE "${wrapper}")
      endif()
    endforeach()
    get_property(subfolders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
  endwhile()
endfunction()
