/* TEMPORARY stand-ins: the refresh flag of the start-up and the annex
   module's edition switch, until their owners' versions are on main.
   Weak, so that an owner's version that lands first takes precedence. */
__attribute__((weak)) int REFRESH_MODE = 0;

__attribute__((weak)) void Set_Standards_Edition(int edition)
{
    (void)edition;
}
