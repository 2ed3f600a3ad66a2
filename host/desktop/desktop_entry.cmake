# Writes the office program's desktop entry for the prefix of this install: its command names the program by its
# installed path, which a menu finds whether or not that prefix is on the desktop's PATH. Run at install time with
# DARVOLEX_ENTRY_SOURCE, DARVOLEX_ENTRY_OUTPUT and DARVOLEX_BINDIR set.

set(program "${CMAKE_INSTALL_PREFIX}/${DARVOLEX_BINDIR}/darvolex-office")
# Within the command's quotes a backslash, a double quote, a backtick and a dollar sign take a backslash; the
# entry's own escaping of text then doubles every backslash, and a percent sign that is no field code is doubled.
string(REPLACE "\\" "\\\\" quoted "${program}")
foreach(character "\"" "`" "$")
    string(REPLACE "${character}" "\\${character}" quoted "${quoted}")
endforeach()
string(REPLACE "\\" "\\\\" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")

file(READ "${DARVOLEX_ENTRY_SOURCE}" entry)
string(REPLACE "Exec=darvolex-office" "Exec=\"${quoted}\"" entry "${entry}")
file(WRITE "${DARVOLEX_ENTRY_OUTPUT}" "${entry}")
