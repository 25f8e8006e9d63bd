import { Check, Copy, Ellipsis, FolderOpen } from 'lucide-react';
import { useNavigate } from 'react-router';
import { useCopyToClipboard } from '../../core/hooks';
import type { Repository } from '@vantor/contract';
import { routes } from '../../core/routes';
import { visitRepository } from '../../core/workspace';
import {
  cx,
  DropdownContent,
  DropdownItem,
  DropdownMenu,
  DropdownTrigger,
  focusRing,
} from '../../kit';

function CopyItem({ label, value }: { label: string; value: string }) {
  const { copied, failed, copy } = useCopyToClipboard();
  return (
    <DropdownItem
      icon={copied ? <Check className="text-success" /> : <Copy />}
      // The menu stays open for the moment the outcome is shown.
      onSelect={(event) => {
        event.preventDefault();
        void copy(value);
      }}
      className={cx(copied && 'text-success')}
    >
      {copied ? 'Copied' : failed ? 'Clipboard unavailable' : label}
    </DropdownItem>
  );
}

/** The actions button of a repository in the tree, shown on hover, focus or while open. */
export function RepositoryActions({ repository }: { repository: Repository }) {
  const navigate = useNavigate();
  return (
    <DropdownMenu>
      <DropdownTrigger
        aria-label={`Actions for ${repository.name}`}
        className={cx(
          'flex size-6 items-center justify-center rounded-sm text-fg-muted opacity-0 hover:bg-surface-2 hover:text-fg',
          'group-hover/repository:opacity-100 focus-visible:opacity-100 data-[state=open]:opacity-100',
          focusRing,
        )}
      >
        <Ellipsis aria-hidden className="size-3.5" />
      </DropdownTrigger>
      <DropdownContent align="start" side="right" className="w-52">
        <DropdownItem
          icon={<FolderOpen />}
          onSelect={() => {
            visitRepository(repository);
            void navigate(routes.repository(repository.id));
          }}
        >
          Open repository
        </DropdownItem>
        <CopyItem label="Copy clone URL" value={repository.clone_url} />
        <CopyItem label="Copy full name" value={repository.full_name} />
      </DropdownContent>
    </DropdownMenu>
  );
}
