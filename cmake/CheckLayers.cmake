# Fails when a file includes a header of a higher layer. Run as a script:
#   cmake -DROOT=<source dir> -P CheckLayers.cmake
# The layers, lowest first; areas joined by "|" share a layer and may include one another. The
# engine stands below every game area and includes none of them. `ui` holds the words
# (ui/localisation) and, above them, the UI framework (ui/framework: the common pages), both
# below `meta`, whose pages use them. The game's own pages (`pages`) stand above `meta`, whose
# shop, events and fragments they call, one area a layer: home, the level pages, in-game,
# recommendations, results. A file directly in src/ui/ counts as ui/framework, one directly in
# src/pages/ as pages/home. tests/<area> follow their area's rule; tests/support sits with the
# ground floor, but for the page harness (tests/support/pages), which sits with the UI framework.
set(LAYERS engine foundation collections framework persistence tables diagnostics platform content
  render level ball run ui/localisation ui/framework meta
  pages/home pages/levels pages/ingame pages/recommend pages/result startup)

cmake_policy(SET CMP0057 NEW)

if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers: ROOT is not set")
endif()

# The area of a path below src/ or tests/ (or of an include), e.g. "pages/home/LoginViewModule.h".
function(area_of rel out)
  string(REGEX MATCH "^[^/]+" area "${rel}")
  if(area STREQUAL "ui")
    if(rel MATCHES "^ui/([^/]+)/")
      set(area "ui/${CMAKE_MATCH_1}")
    else()
      set(area "ui/framework")
    endif()
  elseif(area STREQUAL "pages")
    if(rel MATCHES "^pages/([^/]+)/")
      set(area "pages/${CMAKE_MATCH_1}")
    else()
      set(area "pages/home")
    endif()
  elseif(area STREQUAL "support")
    if(rel MATCHES "^support/pages/")
      set(area "ui/framework")
    else()
      set(area foundation)
    endif()
  endif()
  set(${out} "${area}" PARENT_SCOPE)
endfunction()

function(layer_rank area out)
  set(rank 0)
  foreach(layer IN LISTS LAYERS)
    string(REPLACE "|" ";" members "${layer}")
    if(area IN_LIST members)
      set(${out} ${rank} PARENT_SCOPE)
      return()
    endif()
    math(EXPR rank "${rank} + 1")
  endforeach()
  set(${out} -1 PARENT_SCOPE)
endfunction()

set(violations "")
foreach(top IN ITEMS src tests)
  file(GLOB_RECURSE files ${ROOT}/${top}/*.h ${ROOT}/${top}/*.hpp ${ROOT}/${top}/*.cpp ${ROOT}/${top}/*.inl)
  foreach(f IN LISTS files)
    file(RELATIVE_PATH rel ${ROOT}/${top} ${f})
    area_of("${rel}" area)
    layer_rank("${area}" own)
    if(own EQUAL -1)
      continue()
    endif()
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line IN LISTS lines)
      string(REGEX MATCH "\"([^\"]+)\"" _ "${line}")
      area_of("${CMAKE_MATCH_1}" target)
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
  message(FATAL_ERROR "Upward includes (layers, lowest first: ${LAYERS}):\n  ${text}\n"
    "A lower area that must reach a higher one owns a hook or interface that the higher one sets.")
endif()
