# Fails when a file includes a header of a higher layer. Run as a script:
#   cmake -DROOT=<source dir> -P CheckLayers.cmake
# The areas, lowest first. The engine stands below every game area and includes none of them;
# tests/<area> follow their area's rule, and tests/support sits with the ground floor.
set(LAYERS engine foundation collections framework persistence tables diagnostics platform content
  render level ball run ui meta startup)

if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers: ROOT is not set")
endif()

function(layer_rank area out)
  if(area STREQUAL "support")
    set(area foundation)
  endif()
  list(FIND LAYERS "${area}" rank)
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

set(violations "")
foreach(top IN ITEMS src tests)
  file(GLOB_RECURSE files ${ROOT}/${top}/*.h ${ROOT}/${top}/*.hpp ${ROOT}/${top}/*.cpp ${ROOT}/${top}/*.inl)
  foreach(f IN LISTS files)
    file(RELATIVE_PATH rel ${ROOT}/${top} ${f})
    string(REGEX MATCH "^[^/]+" area "${rel}")
    layer_rank("${area}" own)
    if(own EQUAL -1)
      continue()
    endif()
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line IN LISTS lines)
      string(REGEX MATCH "\"([^\"/]+)/" _ "${line}")
      set(target "${CMAKE_MATCH_1}")
      layer_rank("${target}" rank)
      if(rank GREATER own)
        string(STRIP "${line}" line)
        list(APPEND violations "${top}/${rel}: ${line} (${area} may not include ${target})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Upward includes (areas, lowest first: ${LAYERS}):\n  ${text}\n"
    "A lower area that must reach a higher one owns a hook or interface that the higher one sets.")
endif()
