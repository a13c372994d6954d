# The pictures and sounds under data/, compiled into the program. Both the assembly that holds
# them and the table that names them are written here from the files found under data/, so a
# picture or sound added there is embedded and named with nothing else to edit.
#
# qv_add_embedded_data(<library> <data dir> [WASM]) makes the static library <library> of the
# blobs and lets whoever links it include "embedded_blobs.inc", the table of their names. WASM
# writes the assembly as WebAssembly's assembler wants it: every blob in one data section, each
# label given its size.

# Writes `content` to `path` only when it differs, so a reconfigure rebuilds nothing needlessly.
function(qv_write_if_changed path content)
  if(EXISTS "${path}")
    file(READ "${path}" old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE "${path}" "${content}")
endfunction()

# One labelled blob of the assembly: `label` and `label_end` around the bytes of `file`.
function(qv_blob_assembly out label file wasm)
  if(wasm)
    string(CONCAT text "\t.p2align 4\n\t.global ${label}\n\t.global ${label}_end\n${label}:\n\t.incbin \"${file}\"\n"
             "\t.size ${label}, ${label}_end - ${label}\n${label}_end:\n\t.size ${label}_end, 0\n")
  else()
    string(CONCAT text "\t.balign 16\n\t.global ${label}\n\t.global ${label}_end\n${label}:\n\t.incbin \"${file}\"\n"
             "${label}_end:\n")
  endif()
  string(APPEND ${out} "${text}")
  set(${out} "${${out}}" PARENT_SCOPE)
endfunction()

function(qv_add_embedded_data library data_dir)
  cmake_parse_arguments(ARG "WASM" "" "" ${ARGN})
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/embedded)

  # The game's pictures and sounds; the icons belong to the desktop and the window, not the game.
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${data_dir} ${data_dir}/*.png ${data_dir}/*.ogg)
  list(FILTER files EXCLUDE REGEX "^icons/")
  list(SORT files)

  string(CONCAT asm "// Every picture and sound under data/, assembled into the program's read-only data.\n"
          "// Written by the build from the files under data/; embedded_blobs.inc names each blob.\n")
  if(ARG_WASM)
    string(APPEND asm "\t.section .rodata.qv_embedded,\"\",@\n")
  else()
    string(APPEND asm "\t.section .rodata\n")
  endif()
  set(externs "")
  set(entries "")
  set(index 0)
  foreach(file IN LISTS files)
    set(label qv_blob_${index})
    qv_blob_assembly(asm ${label} ${file} "${ARG_WASM}")
    # The game asks for its pictures by paths written with backslashes, for its sounds with slashes.
    set(name ${file})
    if(file MATCHES "\\.png$")
      string(REPLACE "/" "\\\\" name "${file}")
    endif()
    string(APPEND externs "extern const unsigned char ${label}[], ${label}_end[];\n")
    string(APPEND entries "    {\"${name}\", ${label}, ${label}_end},\n")
    math(EXPR index "${index} + 1")
  endforeach()

  string(APPEND asm "\t// The window's icon: not one of the game's pictures, so not in the table.\n")
  qv_blob_assembly(asm qv_window_icon icons/quendravox-64.png "${ARG_WASM}")
  if(NOT ARG_WASM)
    string(APPEND asm "#if defined(__ELF__)\n\t.section .note.GNU-stack,\"\",@progbits  // the stack need not be executable\n#endif\n")
  endif()

  string(CONCAT table "// Written by the build from the files under data/: the blobs of embedded_data.S by name,\n"
            "// in the order of their paths.\n"
            "extern \"C\" {\n${externs}}\n\nnamespace {\n\nconst Blob kBlobs[] = {\n${entries}};\n\n}  // namespace\n")

  qv_write_if_changed(${out_dir}/embedded_data.S "${asm}")
  qv_write_if_changed(${out_dir}/embedded_blobs.inc "${table}")

  file(GLOB_RECURSE data_files CONFIGURE_DEPENDS ${data_dir}/*.png ${data_dir}/*.ogg)
  add_library(${library} STATIC ${out_dir}/embedded_data.S)
  set_source_files_properties(${out_dir}/embedded_data.S PROPERTIES
    COMPILE_OPTIONS "-I${data_dir}" OBJECT_DEPENDS "${data_files}")
  set_target_properties(${library} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(${library} INTERFACE ${out_dir})
endfunction()
