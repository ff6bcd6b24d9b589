# The spreadsheet writer is loaded at the first save (src/workbook/xlsxwriterlibrary.cpp), by its versioned
# name: sets XLSXWRITER_SONAME from the library that pkg-config found (XLSXWRITER_LIBRARY_DIRS).
find_library(XLSXWRITER_FILE NAMES xlsxwriter HINTS ${XLSXWRITER_LIBRARY_DIRS} REQUIRED)
get_filename_component(XLSXWRITER_REAL ${XLSXWRITER_FILE} REALPATH)
get_filename_component(XLSXWRITER_NAME ${XLSXWRITER_REAL} NAME)
string(REGEX MATCH "^.*\\.so\\.[0-9]+" XLSXWRITER_SONAME ${XLSXWRITER_NAME})
if(NOT XLSXWRITER_SONAME)
    set(XLSXWRITER_SONAME ${XLSXWRITER_NAME})
endif()
