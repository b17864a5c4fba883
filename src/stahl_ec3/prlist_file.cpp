/* The print list's file beside the item: the temporary file it is written
   into, the mark that says the list may not be the one of the input file,
   the folder lock that holds the runs of the folder's items apart while a
   list, its mark and its PDF change, and the input file's identity. */
#include "stahl_ec3/prlist_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "itools/iprlplot.h"
#include "kwvlib/kwvfile.h"
#include "platform/hostfs.h"
#include "platform/prlview.h"
#include "platform/terminal.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/stahl_ec3.h"
#include "stahl_ec3/textout.h"

/* The line of a list of the file that could not be written holds the
   list's path (at most a path buffer's 4096 bytes), the reason the caller
   gives and why the old list stays or went, each at its longest: a reason
   is a few words, or the unreadable input's with the reader's error
   (Unreadable_Input_Reason, some 300 bytes); why names another user's link
   with its target's path and owner, or the removed link's target. */
static const int REASON_SIZE = 320;
static const int WHY_SIZE = 4400;

/* One list write: the temporary file and the file it replaces, whose
   values it holds, its stream while it is written, the input file the run
   read, and where the page's lists went. */
struct ListWrite {
    char temp[4096];            /* the temporary file beside the list */
    char target[4096];          /* the file it replaces when closed complete */
    int from_page;              /* 1: of the page's values (a preview, a print);
                                   0: of the input file on disk */
    int mark_made_for_page;     /* 1: the page's list made the mark (there was none) */
    PrintStream* open;          /* between Begin and End */
    int being_written;          /* 1 until End has taken the temporary file in hand */
    HostFileStamp input_read;   /* a list of the file stands unmarked only while
                                   this is still the input file on disk */
    char shown[4096];           /* where the page's last list went: the item's
                                   list, or a copy in TEMP */
    FILE* own;                  /* the page's last list beside the item, kept open
                                   from before it went in: what its preview and
                                   print show, whatever run replaces it meanwhile */
    char aside[4096];           /* the run's last copy in TEMP, removed by the
                                   next one and when the run ends */
    int aside_removal_set;      /* 1 once the removal at the run's end is registered */
    char not_written[sizeof "Druckliste  nicht geschrieben: ; " + 4096 + REASON_SIZE + WHY_SIZE];
                                /* the line of the run's last list of the file
                                   that could not be written; empty once one is */
};

static ListWrite LIST;

/* The mark beside the item while the list there may not be the one of its
   input file: the name of the list with this ending. */
static const char MARK_ENDING[] = ".offen";

static int _Mark_Path(char* out, size_t size)
{
    char list[KWV_PATH_MAX + 1];
    if (!Build_Prefixed_Path(list, PRINT_SUFFIX, sizeof list))
        return 0;
    return snprintf(out, size, "%s%s", list, MARK_ENDING) < (int)size;
}

/* Only a regular file of its name is the mark: a folder, a link or any
   other object of that name is the user's, left alone and said. */
int Print_List_Marked(void)
{
    char mark[KWV_PATH_MAX + 16];
    return _Mark_Path(mark, sizeof mark) && Host_Object_At(mark) == HOST_REGULAR_FILE;
}

/* Why no mark stands where none of another kind does: the errno of its
   creation, or MARK_TAKEN_AWAY when it was made (or stood) and another run
   of the item took it away before the list could go in (a folder whose
   file system takes no lock, or a lock not taken in time). */
static const int MARK_TAKEN_AWAY = -1;

/* One line: why the mark is not there (the object of its name stays, or
   error says why none could be made), and what became of the list instead
   (tail, may be empty). */
static void _Say_Mark_Not_Made(const char* mark, int object, int error, const char* tail)
{
    const char* what = object == HOST_FOLDER_OBJECT ? "ein Ordner"
                     : object == HOST_LINK_OBJECT ? "eine Verknüpfung"
                     : "etwas, das keine Datei ist";
    if (object == HOST_NO_OBJECT) {
        char why[160];
        if (error == MARK_TAKEN_AWAY)
            snprintf(why, sizeof why, "ein anderer Lauf der Position hat sie gleich wieder entfernt");
        else if (error == ENAMETOOLONG)
            snprintf(why, sizeof why, "der Name ist zu lang");
        else
            snprintf(why, sizeof why, "sie l\x84sst sich nicht anlegen (%s)", strerror(error));
        fprintf(stderr, "Markierung %s nicht angelegt: %s%s\n", Path_Text(mark).c_str(), why, tail);
    } else
        fprintf(stderr, "Markierung %s nicht angelegt: unter diesem Namen steht %s, das bleibt unberührt%s\n",
                Path_Text(mark).c_str(), what, tail);
    fflush(stderr);
}

/* Mark_Print_List; say 0 leaves an object of the mark's name unsaid (the
   caller says it with what it does instead). *error (may be null) gets the
   errno of a mark that could not be made. */
static int _Make_Mark(int say, int* error = nullptr)
{
    char mark[KWV_PATH_MAX + 16];
    if (error)
        *error = 0;
    if (!_Mark_Path(mark, sizeof mark)) {
        if (error)
            *error = ENAMETOOLONG;
        return -1;
    }
    const int made = Host_Create_New_File(mark);
    if (made == 0)
        return 1;
    if (made == -1 && error)
        *error = errno;
    if (made == -1 && errno == EEXIST) {
        const int object = Host_Object_At(mark);
        if (object == HOST_REGULAR_FILE)
            return 0;
        if (object != HOST_NO_OBJECT && say)
            _Say_Mark_Not_Made(mark, object, 0, "");
        if (object == HOST_NO_OBJECT && error)
            *error = MARK_TAKEN_AWAY;   /* it stood, and went as it was looked at */
    }
    return -1;                          /* -2: it stands, not known to be on the disk */
}

/* The mark reaches the disk before the file it warns of changes: a run
   killed at any later point leaves it standing. It is made new in the
   item's folder, never through a link of its name. */
int Mark_Print_List(void)
{
    return _Make_Mark(1);
}

/* The mark made again where another run took it away; an object of its
   name that is no mark was said when the mark was to be made. */
int Mark_Print_List_Again(void)
{
    char mark[KWV_PATH_MAX + 16];
    if (_Mark_Path(mark, sizeof mark) && Host_Object_At(mark) == HOST_NO_OBJECT)
        return Mark_Print_List() == 1;
    return 0;
}

/* The mark goes last, when the list and its PDF are the file's (or gone). */
void Unmark_Print_List(void)
{
    char mark[KWV_PATH_MAX + 16];
    if (_Mark_Path(mark, sizeof mark))
        Host_Remove_Regular_File(mark);
}

void Print_List_From_Page(int on)
{
    LIST.from_page = on ? 1 : 0;
}

void Print_List_Input_Read(const HostFileStamp* read)
{
    LIST.input_read = read ? *read : HostFileStamp();
    Host_Kill_Point("input read");
}

int Page_List_Shown_Aside(void)
{
    return LIST.shown[0] && strcmp(LIST.shown, LIST.aside) == 0;
}

const char* Page_List_Shown_Path(void)
{
    return LIST.shown;
}

FILE* Page_List_Shown_File(void)
{
    return LIST.own;
}

static void _Close_Own_List(void)
{
    if (LIST.own)
        fclose(LIST.own);
    LIST.own = nullptr;
}

/* Whether the input file on disk is still the one the run read. */
static int _Input_Unchanged(void)
{
    char input[KWV_PATH_MAX + 1];
    if (!Build_Prefixed_Path(input, INPUT_SUFFIX, sizeof input))
        return 0;
    HostFileStamp now;
    Host_File_Stamp(input, &now);
    return now == LIST.input_read;
}

/* The PDF the viewer made of the list at list_path (mapped), into out. */
static int _PDF_Path(const char* list_path, char* out, size_t size)
{
    char mapped[4096];
    if (Host_Path(list_path, mapped, sizeof mapped, 0) != 0)
        return 0;
    char* slash = strrchr(mapped, '/');
    char* dot = strrchr(mapped, '.');
    if (dot && (!slash || dot > slash))
        *dot = '\0';
    return snprintf(out, size, "%s.pdf", mapped) < (int)size;
}

/* What became of the PDF beside a list. */
enum { PDF_NONE = 0, PDF_REMOVED = 1, PDF_KEPT = 2 };

/* Before its list is replaced or removed, the PDF beside it goes, so that
   a run killed at any point leaves no PDF rather than one of another list.
   One the run may not replace (read-only, a folder) stays, and a road of
   the file says so in one line; the page's preview leaves that to the
   viewer, which tries to make it and says why it cannot. */
static int _Set_Aside_PDF(const char* list_path, int say)
{
    char pdf[4200];
    if (!_PDF_Path(list_path, pdf, sizeof pdf))
        return PDF_NONE;
    if (Host_Access(pdf, 0) != 0)
        return PDF_NONE;
    const int result = Host_Discard_File(pdf);
    if (result == 0) {
        Host_Sync_Folder_Of(pdf);
        return PDF_REMOVED;
    }
    if (say) {
        char others[WHY_SIZE];
        const char* why = result == HOST_IS_FOLDER ? "es ist ein Ordner"
                        : (result == HOST_OTHERS_LINK || result == HOST_OTHERS_FILE)
                                  && Host_Others_Link_Text(pdf, others, sizeof others) ? others
                        : result == HOST_FILE_READ_ONLY ? "das alte PDF bleibt, es ist schreibgesch\x81tzt"
                        : result == HOST_NOT_A_FILE ? "das alte PDF bleibt, es ist keine Datei"
                        : result == HOST_FOLDER_READ_ONLY ? "das alte PDF bleibt, sein Ordner ist schreibgesch\x81tzt"
                        : "das alte PDF konnte nicht entfernt werden";
        fprintf(stderr, "PDF %s nicht neu erstellt: %s\n", Path_Text(pdf).c_str(), why);
        fflush(stderr);
    }
    return PDF_KEPT;
}

/* Why a print list (path) the run may not replace stays (Host_May_Replace). */
static const char* _Why_Kept(int why, int exists, const char* path)
{
    static char others[WHY_SIZE];
    if (why == HOST_IS_FOLDER)
        return "sie ist ein Ordner";
    if ((why == HOST_OTHERS_LINK || why == HOST_OTHERS_FILE) && Host_Others_Link_Text(path, others, sizeof others))
        return others;                  /* the file behind it, or his own, is left as it is */
    if (!exists)
        return "der Ordner ist schreibgesch\x81tzt";
    switch (why) {
    case HOST_FILE_READ_ONLY: return "die alte Druckliste bleibt, sie ist schreibgesch\x81tzt";
    case HOST_NOT_A_FILE: return "die alte Druckliste bleibt, sie ist keine Datei und gilt als schreibgesch\x81tzt";
    default: return "die alte Druckliste bleibt, ihr Ordner ist schreibgesch\x81tzt";
    }
}

/* The old list goes only where this run was allowed to replace it: a list
   the user protected is his, outdated or not, and is never emptied. A list
   that is a link to a file elsewhere loses the link only: that file may be
   anything and stays, which the line says. The PDF beside it goes with it. */
static void _Discard_Print_List(const char* path, const char* reason)
{
    const int exists = Host_Access(path, 0) == 0;
    char link_target[4096];
    const bool link = exists && Host_Link_Target(path, link_target, sizeof link_target);
    int result = Host_Discard_File(path);
    if (result == 0 && !exists)
        result = Host_May_Replace(path);    /* why no list could be written */
    char removed_link[sizeof "die Verknüpfung ist entfernt, die Datei  bleibt" + sizeof link_target];
    static_assert(sizeof removed_link <= WHY_SIZE, "the line holds the removed link's words whole");
    snprintf(removed_link, sizeof removed_link, "die Verknüpfung ist entfernt, die Datei %s bleibt",
             link ? link_target : "");
    const char* why = result > 0 ? _Why_Kept(result, exists, path)
                    : result < 0 ? "die alte Druckliste konnte nicht entfernt werden"
                    : link ? removed_link : nullptr;
    snprintf(LIST.not_written, sizeof LIST.not_written, "Druckliste %s nicht geschrieben: %.*s%s%s", path,
             REASON_SIZE - 1, reason ? reason : "", reason && why ? "; " : "", why ? why : "");
    fprintf(stderr, "%s\n", LIST.not_written);
    fflush(stderr);
    if (result == 0)
        _Set_Aside_PDF(path, 1);
}

/* The list of the file could not be written (a full disk, a file that
   cannot be made). Where the list standing is marked (the page's list of
   unsaved values) it stays with its mark, and with its PDF: the mark says
   that it is not the list of the input file, and any later run of the item
   writes that one; removed, it would leave the item with no list at all.
   An unmarked list, which would pass for the file's, goes. */
static void _File_List_Not_Written(const char* reason)
{
    char path[KWV_PATH_MAX + 1];
    if (!Build_Prefixed_Path(path, PRINT_SUFFIX, sizeof path)) {
        Discard_Print_List(reason);
        return;
    }
    const int lock = Host_Lock_Folder_Of(path);
    if (Print_List_Marked() && Host_Object_At(path) == HOST_REGULAR_FILE) {
        char mark[KWV_PATH_MAX + 16];
        _Mark_Path(mark, sizeof mark);
        const char* name = strrchr(mark, '/') ? strrchr(mark, '/') + 1 : mark;
        snprintf(LIST.not_written, sizeof LIST.not_written,
                 "Druckliste %s nicht geschrieben: %s; die Druckliste der Seite bleibt mit der Markierung %s, "
                 "sie ist nicht die der Eingabedatei", path, reason, name);
        fprintf(stderr, "%s\n", LIST.not_written);
        fflush(stderr);
    } else {
        _Discard_Print_List(path, reason);
        Unmark_Print_List();
    }
    Host_Unlock_Folder(lock);
}

const char* Print_List_Not_Written_Line(void)
{
    return LIST.not_written;
}

/* The list and the mark go together: a page that puts its list in place
   meanwhile makes its mark after this, in the same lock. */
void Discard_Print_List(const char* reason)
{
    char path[KWV_PATH_MAX + 1];
    if (!Build_Prefixed_Path(path, PRINT_SUFFIX, sizeof path)) {
        Unmark_Print_List();
        return;
    }
    const int lock = Host_Lock_Folder_Of(path);
    _Discard_Print_List(path, reason);
    Unmark_Print_List();
    Host_Unlock_Folder(lock);
}

void Remove_Page_Print_List(void)
{
    char path[KWV_PATH_MAX + 1];
    if (!Build_Prefixed_Path(path, PRINT_SUFFIX, sizeof path))
        return;
    const int lock = Host_Lock_Folder_Of(path);
    if (Host_Discard_File(path) == 0)
        _Set_Aside_PDF(path, 1);
    Unmark_Print_List();
    Host_Unlock_Folder(lock);
}

/* A list of the page's values that cannot be written leaves the old list
   standing: it was the file's (or the page's before), and a preview that
   failed changed nothing the user asked to keep. A reason that says so
   already (a protected list) is not followed by it again. */
static void _Page_List_Not_Written(const char* path, const char* reason)
{
    static const char KEPT[] = "die alte Druckliste bleibt";
    const int exists = Host_Access(path, 0) == 0;
    const int said = strstr(reason, KEPT) != nullptr;
    fprintf(stderr, "Druckliste %s nicht geschrieben: %s%s%s\n", path, reason, exists && !said ? "; " : "",
            exists && !said ? KEPT : "");
    fflush(stderr);
    if (LIST.mark_made_for_page)
        Unmark_Print_List();           /* the list standing is the one it was */
    LIST.mark_made_for_page = 0;
}

PrintStream* Begin_Print_List_File(void)
{
    char path[KWV_PATH_MAX + 1];
    PrintStream* s = nullptr;
    LIST.temp[0] = '\0';
    LIST.mark_made_for_page = 0;
    LIST.not_written[0] = '\0';
    if (!Build_Prefixed_Path(path, PRINT_SUFFIX, sizeof path))
        return nullptr;
    LIST.shown[0] = '\0';
    _Close_Own_List();
    if (Host_May_Replace(path) != HOST_MAY_REPLACE) {
        if (LIST.from_page)
            _Page_List_Not_Written(path, _Why_Kept(Host_May_Replace(path), Host_Access(path, 0) == 0, path));
        else
            Discard_Print_List(nullptr);    /* kept, with the reason */
        return nullptr;
    }
    /* a list of the page's values is marked before it exists; where no
       mark can be made, the close says so with what it does instead */
    if (LIST.from_page)
        LIST.mark_made_for_page = _Make_Mark(0) == 1;
    if (Host_Begin_Replace(path, LIST.target, sizeof LIST.target, LIST.temp, sizeof LIST.temp) == 0)
        s = Host_Fopen(LIST.temp, "w");
    if (!s) {
        if (LIST.temp[0])
            Host_Remove(LIST.temp);
        LIST.temp[0] = '\0';
        if (LIST.from_page)
            _Page_List_Not_Written(path, "die Datei kann nicht angelegt werden");
        else
            _File_List_Not_Written("die Datei kann nicht angelegt werden");
        return nullptr;
    }
    LIST.open = s;
    LIST.being_written = 1;
    return s;
}

/* A list replaced whose folder's sync failed: it stands, but after a power
   loss the old one may stand again. The mark stays, so that the next run
   of the item writes the list of its file anew. */
static void _List_Not_Known_On_Disk(const char* path, int error)
{
    fprintf(stderr, "Druckliste %s geschrieben, aber nicht sicher auf dem Datenträger: der Ordner lässt sich "
            "nicht synchronisieren (%s)\n", path, strerror(error));
    fflush(stderr);
}

/* Whether the list at the target is still the file this run wrote: a page
   of the item that writes its own list meanwhile replaces it. */
static int _List_Is_Own(const HostFileId& own)
{
    HostFileId now;
    return Host_File_Id(LIST.target, &now) && now == own;
}

/* The run's last copy in TEMP: the next copy takes its place, and none
   stays when the run ends (a page's end, a signal's). It has no PDF beside
   it (the viewer's PDF is a copy of its own), and no name beside it is
   touched: in TEMP such a name may be another user's. */
static void _Remove_Aside_Copy(void)
{
    if (!LIST.aside[0])
        return;
    Host_Remove(LIST.aside);
    LIST.aside[0] = '\0';
}

/* The page's list (from) copied into the file aside that the run made
   exclusively in TEMP, through the descriptor that made it: no other name
   comes between, and the copy keeps the owner-only permissions it was made
   with. 1 copied. */
static int _Copy_Into_Own(const char* from, const char* aside)
{
    FILE* in = Host_Fopen(from, "rb");
    FILE* out = in ? Host_Open_Own_File(aside) : nullptr;
    int copied = out != nullptr;
    char block[8192];
    size_t n;
    while (copied && (n = fread(block, 1, sizeof block, in)) > 0)
        copied = fwrite(block, 1, n, out) == n;
    if (in && ferror(in))
        copied = 0;                     /* a copy cut short is no copy */
    if (out && fclose(out) != 0)
        copied = 0;
    if (in)
        fclose(in);
    return copied;
}

/* Where no mark can be made beside the item, the page's list does not go
   there: no later run could tell it from the list of the file. It goes to
   a file of its own in TEMP, which the viewer shows; one line says so. The
   copy of the run's preview before goes, with its PDF. 0 written there. */
static int _Page_List_Aside(const char* path, int error)
{
    char mark[KWV_PATH_MAX + 16], aside[sizeof LIST.shown], name[64];
    const char* id = strrchr(path, '/') ? strrchr(path, '/') + 1 : path;
    snprintf(name, sizeof name, "Vorschau_%.40s_", id);
    for (char* c = name; *c; c++)
        if (*c == '.')
            *c = '_';                   /* the copy carries no extension of the list's */
    const int object = _Mark_Path(mark, sizeof mark) ? Host_Object_At(mark) : HOST_NO_OBJECT;
    const int refused = Host_Make_Own_File(KWVGetEnv("TEMP"), name, nullptr, aside, sizeof aside);
    const int made = refused == 0;
    const int copied = made && _Copy_Into_Own(LIST.temp, aside);
    Host_Remove(LIST.temp);
    LIST.temp[0] = '\0';
    LIST.mark_made_for_page = 0;
    if (!copied) {
        if (made)
            Host_Remove(aside);
        char tail[4500] = "; die Vorschau konnte nicht geschrieben werden";
        if (refused > 0) {
            /* a TEMP another user may rename in: the viewer would show his file */
            char why[4400];
            Host_Own_Folder_Refusal(refused, KWVGetEnv("TEMP"), why, sizeof why);
            snprintf(tail, sizeof tail, "; die Vorschau konnte nicht geschrieben werden: %s", why);
        }
        _Say_Mark_Not_Made(mark, object, error, tail);
        return 1;
    }
    Host_Release_Own_File(aside);       /* handed to the viewer by its name */
    _Remove_Aside_Copy();
    if (!LIST.aside_removal_set)
        LIST.aside_removal_set = atexit(_Remove_Aside_Copy) == 0;
    snprintf(LIST.aside, sizeof LIST.aside, "%s", aside);
    snprintf(LIST.shown, sizeof LIST.shown, "%s", aside);
    char tail[sizeof aside + 96];
    snprintf(tail, sizeof tail, "; die Druckliste bleibt, die Vorschau steht in %s", Path_Text(aside).c_str());
    _Say_Mark_Not_Made(mark, object, error, tail);
    return 0;
}

/* The page's list: its mark stands before the list lands and stays. A
   batch run of the item may have taken the mark away while this list was
   written (its own list stood then): it is made again first, in the lock
   that batch runs take to decide on the mark. */
static int _Close_Page_List(const char* path, int failed)
{
    if (failed) {
        Host_Remove(LIST.temp);
        _Page_List_Not_Written(path, "Schreibfehler");
        return 1;
    }
    /* opened before it goes in: the file it names is the page's list, even
       where a batch run of the item puts its own in place right after */
    FILE* own = Host_Fopen(LIST.temp, "rb");
    if (!own) {
        char why[160];
        snprintf(why, sizeof why, "sie lässt sich nicht wieder öffnen (%s)", strerror(errno));
        Host_Remove(LIST.temp);
        _Page_List_Not_Written(path, why);
        return 1;
    }
    const int lock = Host_Lock_Folder_Of(path);
    int error = 0;
    const int made = _Make_Mark(0, &error);
    Host_Kill_Point("mark made");
    if (!Print_List_Marked()) {
        Host_Unlock_Folder(lock);
        fclose(own);
        return _Page_List_Aside(path, made >= 0 ? MARK_TAKEN_AWAY : error);
    }
    _Set_Aside_PDF(path, 0);
    const int replaced = Host_End_Replace(LIST.temp, LIST.target);
    const int sync_error = errno;
    Host_Unlock_Folder(lock);
    if (replaced == -1) {
        fclose(own);
        Host_Remove(LIST.temp);
        _Page_List_Not_Written(path, "Schreibfehler");
        return 1;
    }
    LIST.own = own;
    Host_Kill_Point("list");
    /* where the folder takes no lock, a batch run may have taken the mark
       away as the list landed */
    Mark_Print_List_Again();
    LIST.mark_made_for_page = 0;
    snprintf(LIST.shown, sizeof LIST.shown, "%s", path);
    if (replaced == -2) {
        _List_Not_Known_On_Disk(path, sync_error);
        return 2;
    }
    return 0;
}

/* The list of the file stands (its list own is in place): the mark goes
   only while that list is the one this run wrote and the input file is
   still the one it read; a list of an input replaced meanwhile (a page
   saved while this run computed) is marked instead, and where it cannot
   be marked it goes. A page's list that lands after that gets its mark
   back, by the page or here. All in the lock that pages take to put their
   mark and their file in place. */
static void _Settle_Mark(const char* path, const HostFileId& own, int may_unmark)
{
    const int lock = Host_Lock_Folder_Of(path);
    if (!_List_Is_Own(own)) {
        /* another run's list stands, with its own mark */
    } else if (!_Input_Unchanged()) {
        Mark_Print_List();
        if (!Print_List_Marked() && Host_Discard_File(path) == 0) {
            _Set_Aside_PDF(path, 1);
            fprintf(stderr, "Druckliste %s entfernt: die Eingabedatei wurde während der Berechnung ersetzt\n",
                    Path_Text(path).c_str());
            fflush(stderr);
        }
    } else if (may_unmark && lock != HOST_LOCK_NOT_TAKEN) {
        /* a lock another run holds past the bound may be a batch run's
           between the mark it made and the rename of its list (of an input
           replaced since): the mark stays for the next run of the item */
        Unmark_Print_List();
        Host_Kill_Point("unmarked");
        /* what was decided holds only in a lock taken: one gone on without
           it may have put a list or a saved input in place meanwhile */
        if (!_List_Is_Own(own) || !_Input_Unchanged())
            Mark_Print_List_Again();
    }
    Host_Unlock_Folder(lock);
}

/* A list of an input replaced since the run read it goes in marked; where
   it cannot be marked it does not go in (1: the temporary file is removed),
   and the old list, no longer known to be of the input either, goes. */
static int _Refused_For_Replaced_Input(const char* path)
{
    if (_Input_Unchanged())
        return 0;
    Mark_Print_List();
    if (Print_List_Marked())
        return 0;
    Host_Remove(LIST.temp);
    _Discard_Print_List(path, "die Eingabedatei wurde w\x84hrend der Berechnung ersetzt");
    return 1;
}

/* The list of the input file. The input is compared with the one the run
   read, the list marked where the input was replaced meanwhile (a page
   saved while this run computed), the PDF of the old list set aside and
   the list renamed in, all in the one lock that a page's save takes for
   its mark and its file: a run killed right after the rename leaves no
   list of another input unmarked. A list of a replaced input that cannot
   be marked does not go in, and the old list, no longer known to be of
   the input either, goes. */
static int _Close_File_List(const char* path, int failed)
{
    HostFileId own;
    if (!failed)
        failed = !Host_File_Id(LIST.temp, &own);
    if (failed) {
        Host_Remove(LIST.temp);
        _File_List_Not_Written("Schreibfehler");
        return 1;
    }
    const int lock = Host_Lock_Folder_Of(path);
    if (_Refused_For_Replaced_Input(path)) {
        Host_Unlock_Folder(lock);
        return 1;
    }
    Host_Kill_Point("input compared");
    const int pdf = _Set_Aside_PDF(path, 1);
    /* a run stopped here (Ctrl-Z, a debugger) longer than another waits
       for the lock holds that one off no more: a page may have saved
       meanwhile, so the input is compared again right before the list
       goes in */
    if (_Refused_For_Replaced_Input(path)) {
        Host_Unlock_Folder(lock);
        return 1;
    }
    Host_Kill_Point("list checked");
    /* marked before it goes in, as a save marks before its file does: a
       page that saved while this run stood here past the lock's bound may
       have taken its own mark away already, and a kill right after the
       rename must leave this list marked; the mark goes only once the
       input is seen to be the one read (_Settle_Mark). A mark that cannot
       be made leaves the comparisons above as the guard */
    const int marked_here = _Make_Mark(0) == 1;
    Host_Kill_Point("list marked");
    const int replaced = Host_End_Replace(LIST.temp, LIST.target);
    const int sync_error = errno;
    Host_Unlock_Folder(lock);
    if (replaced == -1) {
        Host_Remove(LIST.temp);
        /* a list that stood unmarked until this run marked it would pass
           for the file's once its mark went: it goes */
        if (marked_here)
            Discard_Print_List("Schreibfehler");
        else
            _File_List_Not_Written("Schreibfehler");
        return 1;
    }
    Host_Kill_Point("list");
    /* the PDF that stood beside it is made again from it, and only then
       does the mark go; the PDF goes in only beside the list it was made
       from, in the same lock (the viewer's road) */
    Host_Kill_Point("pdf");
    if (pdf == PDF_REMOVED) {
        char made[4200];
        const int result = _PDF_Path(path, made, sizeof made) ? Render_Print_List_PDF(LIST.target, made) : 1;
        if (result != 0 && result != 3 && result != PDF_NOT_KNOWN_ON_DISK && result != PDF_LIST_REPLACED)
            Host_Discard_File(made);    /* none rather than a part */
    }
    /* the input is compared again: a page may have saved since the rename;
       a list not known to be on the disk keeps its mark for the next run */
    _Settle_Mark(path, own, replaced == 0);
    if (replaced == -2) {
        _List_Not_Known_On_Disk(path, sync_error);
        return 2;
    }
    return 0;
}

int End_Print_List_File(PrintStream* s)
{
    if (!s)
        return 0;
    int failed = fflush(s) != 0 || ferror(s);
    failed = fclose(s) != 0 || failed;
    LIST.open = nullptr;
    /* the PDF is the viewer's, named after the item's list (not after the
       file a linked list points to) */
    char path[sizeof LIST.target];
    if (!Build_Prefixed_Path(path, PRINT_SUFFIX, sizeof path))
        memcpy(path, LIST.target, sizeof path);
    Host_Kill_Point("list complete");
    LIST.being_written = 0;
    return LIST.from_page ? _Close_Page_List(path, failed) : _Close_File_List(path, failed);
}

void Abandon_Print_List(void)
{
    _Close_Own_List();
    if (LIST.open) {
        Forget_Graphic_Stream(LIST.open);
        fclose(LIST.open);
        LIST.open = nullptr;
    }
    if (LIST.being_written && LIST.temp[0])
        Host_Remove(LIST.temp);
    LIST.being_written = 0;
    LIST.from_page = 0;
    LIST.mark_made_for_page = 0;
}
