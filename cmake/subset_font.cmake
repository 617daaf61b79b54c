# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a subset of a TrueType font with the given characters, keeping everything that
# decides how a kept character is set (outline, hinting, layout features, kerning).
#   cmake -DPYFTSUBSET=… -DINPUT=… -DOUTPUT=… -DCHARACTERS=U+…,U+… -P subset_font.cmake
execute_process(
  COMMAND ${PYFTSUBSET} ${INPUT} --output-file=${OUTPUT} --unicodes=${CHARACTERS}
          --layout-features=* --name-IDs=* --name-languages=* --name-legacy --legacy-kern
          --notdef-glyph --notdef-outline --no-prune-unicode-ranges
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
# Open Sans's kerning table is longer than its 16-bit length field says, which fontTools
# reports; the subset's table is short enough to say its length right.
string(REGEX REPLACE "[^\n]*'kern' subtable longer than defined[^\n]*\n?" "" output "${output}")
if(output)
  message("${output}")
endif()
if(NOT result EQUAL 0 OR NOT EXISTS ${OUTPUT})
  message(FATAL_ERROR "pyftsubset could not write ${OUTPUT}")
endif()
