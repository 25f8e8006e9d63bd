/**
 * Hands a text to the browser's download handling as a file of the given type (in the desktop
 * host, its save dialog). Answers false where files cannot be made or downloaded at all.
 */
export function saveTextFile(fileName: string, text: string, type: string): boolean {
  if (
    typeof document === 'undefined' ||
    typeof Blob === 'undefined' ||
    typeof URL.createObjectURL !== 'function'
  ) {
    return false;
  }
  let address: string;
  try {
    address = URL.createObjectURL(new Blob([text], { type }));
  } catch {
    return false;
  }
  try {
    const link = document.createElement('a');
    link.href = address;
    link.download = fileName;
    link.style.display = 'none';
    document.body.append(link);
    link.click();
    link.remove();
    return true;
  } catch {
    return false;
  } finally {
    // The download has taken its copy once the click has been handled.
    setTimeout(() => URL.revokeObjectURL(address), 0);
  }
}
