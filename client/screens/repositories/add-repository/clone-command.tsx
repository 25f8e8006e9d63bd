import { useCopyToClipboard } from '../../../core/hooks';
import { Button } from '../../../kit';

/** The command that clones the repository by hand, for a browser that cannot clone. */
export function CloneCommand({ url }: { url: string }) {
  const command = `git clone ${url || '<url>'}`;
  const { copied, copy } = useCopyToClipboard();
  return (
    <div className="flex items-center gap-2 rounded-md border border-dashed border-line-strong px-3 py-2">
      <code
        className="min-w-0 flex-1 truncate font-mono text-sm text-fg select-all"
        title={command}
      >
        {command}
      </code>
      <Button size="sm" onClick={() => void copy(command)}>
        {copied ? 'Copied' : 'Copy'}
      </Button>
    </div>
  );
}
