/* The print-list viewer of the host stand-in: reads a print list and lays
   it out on A4 pages of a PDF. */
#ifndef PLATFORM_PRLVIEW_H
#define PLATFORM_PRLVIEW_H

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

/* The records of a list that the viewer could not read and skipped: how
   many, and the line (from 1) of the first; 0 when it is not known. When
   the PDF could not be written, pdf_error holds why (an errno value). */
struct PrintListDamage {
    int skipped = 0;
    size_t first_line = 0;
    int pdf_error = 0;
};

/* The longest list the viewer reads: the longest the program writes is
   about 1.3 MB; a file beyond this is no list of it. */
const size_t PRINT_LIST_LIMIT = 16u * 1024 * 1024;

/* 0 on success; 1 when the list cannot be read, 2 when the PDF cannot be
   written (an old PDF then stays), 3 when the PDF was written without the
   damaged records of the list (damage, when given, says which), 4 when the
   list holds more than PRINT_LIST_LIMIT bytes (nothing is written), 5 when
   the name is no regular file (a pipe, a device: it is not opened), 6 when
   the file is no print list (empty, a picture: no PDF is written), 7
   (PDF_NOT_KNOWN_ON_DISK) when the new PDF stands but its folder's sync
   failed (pdf_error says why; damaged records are not counted then), 8
   (PDF_LIST_REPLACED) when the list was replaced while its PDF was made:
   the PDF goes in only while the list it was made from stands at prl_path
   (checked in the lock of the PDF's folder, Host_Lock_Folder_Of), so no
   PDF beside a list is of another; an old PDF then stays as it was. With
   list, the caller's own open file of the list it put at prl_path, the
   list is read from that file (from its start): the PDF is of the list the
   caller wrote even where another run has put its own at prl_path before
   the read, and it goes in only while that file stands there. */
const int PDF_NOT_KNOWN_ON_DISK = 7;
const int PDF_LIST_REPLACED = 8;
int Render_Print_List_PDF(const char* prl_path, const char* pdf_path, PrintListDamage* damage = nullptr,
                          FILE* list = nullptr);

/* The same list rendered to a PDF of the caller's own (pdf_path, a file in
   TEMP that no run of the item writes, made by the caller exclusively and
   the user's alone, Host_Make_Own_File): it is written in place through
   the descriptor that made it (Host_Open_Own_File; whatever stands at that
   name now is not written), nothing is looked at beside
   the list, and results 7 and 8 do not arise. read gets the stamp of the list
   read (from list where given, else from prl_path), for
   Put_Print_List_PDF. */
struct HostFileStamp;
int Render_Print_List_Own_PDF(const char* prl_path, FILE* list, const char* pdf_path, PrintListDamage* damage,
                              HostFileStamp* read);
/* Such a PDF (own_pdf) put beside its list as pdf_path: copied into a
   temporary file beside it, and put in only while the list read (read)
   stands at prl_path, in the lock of its folder. 0 done, 2 not written
   (damage->pdf_error says why; an old PDF stays), PDF_NOT_KNOWN_ON_DISK,
   PDF_LIST_REPLACED (an old PDF then stays as it was). */
int Put_Print_List_PDF(const char* own_pdf, const char* prl_path, const HostFileStamp& read, const char* pdf_path,
                       PrintListDamage* damage);

/* What prl2pdf IN.PRL OUT.pdf does: renders the list, says a result other
   than 0 in one line on standard error (Report_PDF_Result) and gives the
   exit code: 0 done, 3 damaged records skipped, 4 a list beyond
   PRINT_LIST_LIMIT, 1 for every other failure. */
int Print_List_To_PDF_Command(const char* prl_path, const char* pdf_path);

/* Lays the list out without writing a PDF and checks what the pages hold:
   no text of the running text or of a table overlaps another or a
   picture's whole extent, no two texts of one picture overlap, everything
   stays inside the margins, and a wrapped line goes on under its own text
   (never left of it, at the margin). The number of collisions (each
   described, UTF-8, into problems when given; those between two texts of
   one picture begin with "im Bild: "); -1 when unreadable. */
int Check_Print_List_Layout(const char* prl_path, std::vector<std::string>* problems);

/* One line on the stream that says why the list was not read: result 5
   of Render_Print_List_PDF (no regular file), 6 (no print list), any
   other (cannot be read). */
void Report_Print_List_Unread(FILE* to, const char* prl_path, int result);

/* One line on the stream that names the list and its skipped records. */
void Report_Print_List_Damage(FILE* to, const char* prl_path, const PrintListDamage& damage);
/* One line on the stream: the list is not read, it is longer than
   PRINT_LIST_LIMIT. */
void Report_Print_List_Too_Long(FILE* to, const char* prl_path);
/* One line on the stream: the PDF was not written, why (error as in
   PrintListDamage), and that an old PDF stays when there is one. */
void Report_PDF_Not_Written(FILE* to, const char* pdf_path, int error);
/* One line on the stream for a result of Render_Print_List_PDF other than
   0, by the reports below; nothing for 0. */
void Report_PDF_Result(FILE* to, const char* prl_path, const char* pdf_path, int result,
                       const PrintListDamage& damage);
/* One line on the stream: the PDF was not written, its list was replaced
   while it was made (PDF_LIST_REPLACED). */
void Report_PDF_List_Replaced(FILE* to, const char* pdf_path);
/* One line on the stream: the PDF was written and stands, but is not known
   to be on the disk (its folder's sync failed with error). */
void Report_PDF_Not_Known_On_Disk(FILE* to, const char* pdf_path, int error);

#endif
