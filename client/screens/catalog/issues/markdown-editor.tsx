import { Eye, Pencil } from 'lucide-react';
import { useId, useState } from 'react';
import { Button, cx } from '../../../kit';
import { IssueMarkdown } from '../../../kit/markdown';

const headingClass = 'text-xs font-semibold tracking-wide text-fg-3 uppercase';

export interface MarkdownEditorProps {
  label: string;
  value: string;
  onChange: (value: string) => void;
  rows: number;
  placeholder: string;
  id?: string;
}

/** Writing in a monospace field, with a preview in the issue dialect. */
export function MarkdownEditor({
  label,
  value,
  onChange,
  rows,
  placeholder,
  id,
}: MarkdownEditorProps) {
  const ownId = useId();
  const fieldId = id ?? ownId;
  const [mode, setMode] = useState<'write' | 'preview'>('write');
  return (
    <div className="flex flex-col gap-1.5">
      <div className="flex items-center justify-between gap-2">
        {/* The preview has no field to name, so the heading names its box instead. */}
        {mode === 'write' ? (
          <label htmlFor={fieldId} className={headingClass}>
            {label}
          </label>
        ) : (
          <span id={`${fieldId}-heading`} className={headingClass}>
            {label}
          </span>
        )}
        <div role="group" aria-label={`${label} editor mode`} className="flex gap-0.5">
          <Button
            size="sm"
            variant={mode === 'write' ? 'secondary' : 'ghost'}
            aria-pressed={mode === 'write'}
            leftIcon={<Pencil className="size-3.5" />}
            onClick={() => setMode('write')}
          >
            Write
          </Button>
          <Button
            size="sm"
            variant={mode === 'preview' ? 'secondary' : 'ghost'}
            aria-pressed={mode === 'preview'}
            leftIcon={<Eye className="size-3.5" />}
            onClick={() => setMode('preview')}
          >
            Preview
          </Button>
        </div>
      </div>
      {mode === 'write' ? (
        <textarea
          id={fieldId}
          rows={rows}
          placeholder={placeholder}
          value={value}
          onChange={(event) => onChange(event.target.value)}
          className={cx(
            'w-full resize-y rounded-md border border-line bg-surface px-2.5 py-2 font-mono text-sm text-fg',
            'placeholder:text-fg-muted focus-visible:border-accent focus-visible:outline-none',
          )}
        />
      ) : (
        <div
          role="region"
          aria-labelledby={`${fieldId}-heading`}
          className="rounded-md border border-line bg-surface px-2.5 py-2"
          style={{ minHeight: rows * 18 }}
        >
          {value.trim() === '' ? (
            <p className="text-sm text-fg-muted">Nothing to preview yet.</p>
          ) : (
            <IssueMarkdown source={value} />
          )}
        </div>
      )}
    </div>
  );
}
