import { afterEach, describe, expect, it, vi } from 'vitest';
import { saveTextFile } from './save-text-file';

describe('saveTextFile', () => {
  afterEach(() => {
    vi.restoreAllMocks();
    vi.unstubAllGlobals();
    vi.useRealTimers();
  });

  it('downloads the text under its name and releases the file afterwards', async () => {
    vi.useFakeTimers();
    const made: Blob[] = [];
    const create = vi.fn((blob: Blob | MediaSource) => {
      made.push(blob as Blob);
      return 'blob:made';
    });
    const revoke = vi.fn();
    vi.spyOn(URL, 'createObjectURL').mockImplementation(create);
    vi.spyOn(URL, 'revokeObjectURL').mockImplementation(revoke);
    const clicked: { name: string; href: string }[] = [];
    vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (
      this: HTMLAnchorElement,
    ) {
      clicked.push({ name: this.download, href: this.href });
    });

    expect(saveTextFile('run.log', 'line one', 'text/plain;charset=utf-8')).toBe(true);
    expect(clicked).toEqual([{ name: 'run.log', href: 'blob:made' }]);
    expect(made[0]?.type).toBe('text/plain;charset=utf-8');
    await expect(made[0]?.text()).resolves.toBe('line one');
    expect(document.querySelector('a[download]')).toBeNull();
    vi.runAllTimers();
    expect(revoke).toHaveBeenCalledWith('blob:made');
  });

  it('answers false where in-memory files cannot be made', () => {
    vi.spyOn(URL, 'createObjectURL').mockImplementation(() => {
      throw new Error('no blobs here');
    });
    expect(saveTextFile('run.log', 'text', 'text/plain')).toBe(false);
    vi.stubGlobal('URL', {});
    expect(saveTextFile('run.log', 'text', 'text/plain')).toBe(false);
  });
});
