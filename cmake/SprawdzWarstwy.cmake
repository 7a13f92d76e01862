# Checks the tiers of the tree by its #include lines; run as a script:
#   cmake -DKW_KORZEN=<repository> -P cmake/SprawdzWarstwy.cmake
#
# - platforma/ includes nothing of the tree above it;
# - KWFunkcje/ and KWKontrolki/ include nothing of app/;
# - app/ includes the program's and the library's headers only;
# - a header whose first line starts with "// Internal to" is included only
#   inside its own folder and by the unit of that folder's name.
# Qt modules are held by linking: platforma/ links Qt Core only, so a Gui or
# Widgets header does not even compile there.
# A failure names each file, line and include, and stops the build.

cmake_minimum_required(VERSION 3.25)

if(NOT KW_KORZEN)
  message(FATAL_ERROR "KW_KORZEN is not set")
endif()

set(warstwy platforma KWFunkcje KWKontrolki app)
set(bledy "")

# Internal headers, by path relative to the root.
set(wewnetrzne "")
foreach(warstwa IN LISTS warstwy)
  file(GLOB_RECURSE naglowki RELATIVE ${KW_KORZEN} ${KW_KORZEN}/${warstwa}/*.h)
  foreach(naglowek IN LISTS naglowki)
    file(STRINGS ${KW_KORZEN}/${naglowek} pierwsza LIMIT_COUNT 1)
    if(pierwsza MATCHES "^// Internal to")
      list(APPEND wewnetrzne ${naglowek})
    endif()
  endforeach()
endforeach()

foreach(warstwa IN LISTS warstwy)
  file(GLOB_RECURSE pliki RELATIVE ${KW_KORZEN} ${KW_KORZEN}/${warstwa}/*.h ${KW_KORZEN}/${warstwa}/*.cpp)
  foreach(plik IN LISTS pliki)
    file(STRINGS ${KW_KORZEN}/${plik} linie)
    set(numer 0)
    foreach(linia IN LISTS linie)
      math(EXPR numer "${numer} + 1")
      if(NOT linia MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
        continue()
      endif()
      set(dolaczony ${CMAKE_MATCH_1})
      set(powod "")
      if(warstwa STREQUAL "platforma" AND NOT dolaczony MATCHES "^platforma/")
        set(powod "platforma/ includes nothing above it")
      elseif(warstwa MATCHES "^KW" AND dolaczony MATCHES "^app/")
        set(powod "the library includes nothing of the program")
      elseif(warstwa STREQUAL "app" AND NOT dolaczony MATCHES "^(app|KWFunkcje|KWKontrolki|platforma)/"
             AND NOT dolaczony STREQUAL "WersjaProduktu.h")
        set(powod "app/ includes the library's headers only")
      endif()
      if(powod STREQUAL "" AND dolaczony IN_LIST wewnetrzne)
        get_filename_component(folder ${dolaczony} DIRECTORY)
        string(REGEX REPLACE "\\.(h|cpp)$" "" bez_rozszerzenia ${plik})
        if(NOT plik MATCHES "^${folder}/" AND NOT bez_rozszerzenia STREQUAL folder)
          set(powod "an internal header of ${folder}/")
        endif()
      endif()
      if(NOT powod STREQUAL "")
        string(APPEND bledy "\n  ${plik}:${numer}: #include \"${dolaczony}\": ${powod}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(NOT bledy STREQUAL "")
  message(FATAL_ERROR "Includes that break the tiers:${bledy}")
endif()
